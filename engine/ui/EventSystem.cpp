/*
 * Collects pointer input between frames and turns it into handler calls on UI objects. Submit
 * merges input into pending_, and PollInput takes it out and passes each pointer state to Handle,
 * which releases, presses, moves and scrolls in a fixed order. Each step hit-tests the UI and
 * sends its event to an object found by walking up from the hit. The entry in pointers_ remembers
 * between frames which objects were pressed and may be dragged, and lasts only while the pointer
 * is held.
 */
#include "engine/ui/EventSystem.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiPaintOrder.h"

namespace engine {

namespace {

// Disabled handlers do not count, so an object whose handlers are all off lets the event pass on
// to its parents.
template <class Handler>
bool HasHandler(const GameObject& object) {
    for (const auto& component : object.components()) {
        if (dynamic_cast<Handler*>(component.get()) && component->isActiveAndEnabled()) return true;
    }
    return false;
}

template <class Handler>
GameObject* FindHandler(GameObject* from) {
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent()) {
        if (HasHandler<Handler>(t->gameObject())) return &t->gameObject();
    }
    return nullptr;
}

// Indexes rather than iterators: a handler may add components to its own object.
template <class Handler, class Call>
void Send(GameObject* target, Call call) {
    if (!target) return;
    const auto& components = target->components();
    for (size_t i = 0; i < components.size(); ++i) {
        Behaviour* component = components[i].get();
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler && component->isActiveAndEnabled()) call(*handler);
    }
}

// Only the nearest object with a handler gets the event, not those above it. It is returned so
// that Press can remember it; null means nobody took it.
template <class Handler, class Call>
GameObject* SendUpwards(GameObject* from, Call call) {
    GameObject* target = FindHandler<Handler>(from);
    Send<Handler>(target, call);
    return target;
}

}  // namespace

EventSystem::EventSystem(World& world) : world_(world) {
    world_.AddSystem(this);
    current_ = this;
}

EventSystem::~EventSystem() {
    world_.RemoveSystem(this);
    // A newer system may have taken over current_; destroying the older one must not clear it.
    if (current_ == this) current_ = nullptr;
}

void EventSystem::Submit(const PointerInput& input) {
    pending_.pointers.insert(pending_.pointers.end(), input.pointers.begin(), input.pointers.end());
    // Several Back presses within one frame count as one.
    pending_.backPressed = pending_.backPressed || input.backPressed;
}

// Input submitted by handlers while this runs waits for the next frame.
void EventSystem::PollInput() {
    const PointerInput input = std::exchange(pending_, {});
    for (const PointerState& state : input.pointers) Handle(state);
    if (input.backPressed) onBack.Invoke();
}

void EventSystem::Handle(const PointerState& state) {
    Pointer& pointer = pointers_[state.id];
    const Vec2 position = Canvas::FromDrawSpace(state.position);
    pointer.data.pointerId = state.id;
    // A pointer seen for the first time has no earlier position, so its delta is zero instead of a
    // jump from the origin.
    pointer.data.delta = pointer.seen ? position - pointer.data.position : Vec2{};
    pointer.data.position = position;
    pointer.seen = true;
    // A second down without an up between them first ends the old press, so the object held so far
    // still gets its up event.
    if (state.down && pointer.held) Release(pointer);
    if (state.down) Press(pointer);
    // Press zeroes the delta, so a state that presses does not also move.
    if (pointer.held && pointer.data.delta != Vec2{}) Move(pointer);
    // A state with both down and up gives a whole press and release in one call, so a quick tap
    // still clicks.
    if (state.up && pointer.held) Release(pointer);
    if (state.scroll != Vec2{}) Scroll(pointer, state.scroll);
    // Ends the life of the entry that pointer refers to, so this has to stay last.
    if (!pointer.held) pointers_.erase(state.id);
}

GameObject* EventSystem::HitAt(Pointer& pointer) {
    GameObject* hit = RaycastUi(world_, pointer.data.position);
    pointer.data.hit = hit;
    return hit;
}

// The press goes to the nearest down handler; without one, the nearest click handler
// still gets the click.
void EventSystem::Press(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    data.pressPosition = data.position;
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    GameObject* hit = HitAt(pointer);
    GameObject* press = SendUpwards<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    pointer.press = press ? press : FindHandler<IPointerClickHandler>(hit);
    // Found separately from the press: a button inside a list may take the press while the list
    // takes the drag.
    pointer.drag = FindHandler<IDragHandler>(hit);
    pointer.held = true;
    pointer.eligibleForClick = true;
    Send<IInitializePotentialDragHandler>(pointer.drag.get(),
                                          [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

// A drag ends any chance of a click. When another object takes the drag, the pressed
// one is released at once (a button in a list lets go as the list scrolls).
void EventSystem::Move(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    GameObject* drag = pointer.drag.get();
    if (!drag) return;
    const float travelled = (data.position - data.pressPosition).sqrMagnitude();
    // The distance must exceed the threshold: at 5, a move of (3, 4) gives 25 and does not start a
    // drag, while (4, 4) gives 32 and does. Without the threshold the first movement is enough.
    if (!data.dragging && data.useDragThreshold && travelled <= dragThreshold * dragThreshold) return;
    HitAt(pointer);
    if (!data.dragging) {
        Send<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // Set after the call, so OnBeginDrag handlers still see dragging as false.
        data.dragging = true;
        pointer.eligibleForClick = false;
    }
    // An object that takes both press and drag keeps its press until Release. Resetting the handle
    // keeps a released object from getting a second up event.
    if (GameObject* press = pointer.press.get(); press && press != drag) {
        Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        pointer.press.reset();
    }
    Send<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    GameObject* hit = HitAt(pointer);
    GameObject* press = pointer.press.get();
    Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // A click needs the release to land on the pressed object or on a child whose nearest click
    // handler it is. Released elsewhere, the object gets only the up event.
    if (press && pointer.eligibleForClick && FindHandler<IPointerClickHandler>(hit) == press) {
        Send<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (data.dragging) Send<IEndDragHandler>(pointer.drag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    pointer.press.reset();
    pointer.drag.reset();
    pointer.held = false;
    pointer.eligibleForClick = false;
    data.dragging = false;
}

void EventSystem::Scroll(Pointer& pointer, Vec2 steps) {
    pointer.data.scrollDelta = steps;
    SendUpwards<IScrollHandler>(HitAt(pointer), [&](IScrollHandler& h) { h.OnScroll(pointer.data); });
    // The data outlives this call while the pointer is held, so later events must not carry an old
    // scroll.
    pointer.data.scrollDelta = {};
}

}  // namespace engine
