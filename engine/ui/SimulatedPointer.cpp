/*
 * Turns scripted calls into pointer input, one submitted state per call. Each call stores its
 * position before Send reads it, and `held_` carries the button from Down to Up, so moves and
 * wheel steps in between report it as held.
 */
#include "engine/ui/SimulatedPointer.h"

#include "engine/ui/Canvas.h"

namespace engine {

void SimulatedPointer::Send(PointerState state) {
    state.id = id_;
    state.position = Canvas::ToDrawSpace(position_);
    PointerInput input;
    input.pointers.push_back(state);
    events_.Submit(input);
}

void SimulatedPointer::Down(Vec2 at) {
    position_ = at;
    held_ = true;
    PointerState state;
    // The pressing state counts as held as well.
    state.down = state.held = true;
    Send(state);
}

void SimulatedPointer::MoveTo(Vec2 to) {
    position_ = to;
    PointerState state;
    state.held = held_;
    Send(state);
}

void SimulatedPointer::Up(Vec2 at) {
    position_ = at;
    held_ = false;
    PointerState state;
    state.up = true;
    Send(state);
}

void SimulatedPointer::Scroll(Vec2 at, Vec2 steps) {
    position_ = at;
    PointerState state;
    state.held = held_;
    state.scroll = steps;
    Send(state);
}

}  // namespace engine
