#pragma once
// Turns pointer input into pointer events on UI objects and the Back key into onBack.
// It joins the frame loop as a FrameSystem and handles the input submitted since the
// last frame when the loop polls input; the platform submits from its own PollInput,
// so it registers its system before this one.
#include <map>

#include "engine/core/World.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class EventSystem : public FrameSystem {
public:
    static constexpr float kDefaultDragThreshold = 5.0f;

    explicit EventSystem(World& world);
    ~EventSystem() override;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The one event system of the running world, or null.
    static EventSystem* current() { return current_; }

    // The game decides what Back closes (the top popup, else a quit question).
    UiEvent<> onBack;
    float dragThreshold = kDefaultDragThreshold;  // canvas units the pointer must move before a drag begins

    void Submit(const PointerInput& input);

    void PollInput() override;
    void SceneUnloaded() override { pointers_.clear(); }

private:
    struct Pointer {
        PointerEventData data;
        ObjectHandle press;  // receives up and click
        ObjectHandle drag;   // receives begin drag, drag and end drag
        bool held = false;
        bool eligibleForClick = false;
        bool seen = false;
    };

    void Handle(const PointerState& state);
    void Press(Pointer& pointer);
    void Move(Pointer& pointer);
    void Release(Pointer& pointer);
    void Scroll(Pointer& pointer, Vec2 steps);
    GameObject* HitAt(Pointer& pointer);

    World& world_;
    PointerInput pending_;
    std::map<int, Pointer> pointers_;

    inline static EventSystem* current_ = nullptr;
};

}  // namespace engine
