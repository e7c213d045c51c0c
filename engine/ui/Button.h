/*
 * A Selectable that takes pointer clicks and carries an onClick event for listeners.
 */
#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(const PointerEventData& eventData) override;
};

}  // namespace engine
