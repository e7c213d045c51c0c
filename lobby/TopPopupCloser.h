#pragma once
// Back (Esc, the phone's back button) closes the top open popup by pressing its close
// button; with none open it runs `whenNoneOpen`.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace engine {
class EventSystem;
}

class TopPopupCloser : public engine::Behaviour {
public:
    struct Popup {
        engine::ObjectHandle window;
        engine::Ref<engine::Button> closeButton;  // a popup whose close button is hidden stays open
    };

    std::vector<Popup> popups;  // bottom to top
    std::function<void()> whenNoneOpen;

    void CloseTopPopup();

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::EventSystem* events_ = nullptr;
    uint64_t backListener_ = 0;
};
