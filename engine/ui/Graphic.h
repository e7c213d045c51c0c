#pragma once
// Something a canvas draws and pointers can hit. The drawn colour is `color` times
// the tint a Selectable puts on its target graphic, so game code owns `color` alone.
#include "engine/scene/Behaviour.h"
#include "engine/render/Color.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Graphic : public Behaviour {
public:
    Color color;
    bool raycastTarget = true;

    RectTransform& rectTransform() const;
    void SetTint(Color tint) { tint_ = tint; }
    Color drawnColor() const { return color * tint_; }

private:
    Color tint_;
};

}  // namespace engine
