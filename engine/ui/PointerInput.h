#pragma once
// Pointer and key input the UI consumes, filled by the platform layer (mouse and
// touch alike) or by a SimulatedPointer. Positions are in draw space: canvas units,
// y down, origin top-left of the 640x360 canvas, letterbox already taken off.
#include <vector>

#include "engine/math/Vec2.h"

namespace engine {

struct PointerState {
    int id = 0;  // the mouse, or one id per finger for as long as it touches
    Vec2 position;
    bool down = false;  // pressed this frame
    bool held = false;  // pressed now (also in the frame of `down`)
    bool up = false;    // released this frame
    Vec2 scroll;        // wheel steps this frame; y > 0 turns away from the user
};

// Entries are handled in order; one pointer may appear several times in a frame
// (a tap shorter than a frame is a down entry then an up entry). A pointer that does
// not appear keeps its state.
struct PointerInput {
    std::vector<PointerState> pointers;
    bool backPressed = false;  // Esc, the phone's back button, a gamepad's B
};

}  // namespace engine
