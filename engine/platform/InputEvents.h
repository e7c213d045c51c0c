#pragma once
#include <SDL.h>

#include "engine/platform/InputState.h"
#include "engine/render/CanvasViewport.h"

namespace engine {

// Stick travel below this fraction counts as resting.
constexpr float kStickDeadZone = 0.2f;

// Folds one SDL event into the input state. `pointerSpace` places the canvas
// in the window's own coordinates (points, as mouse events report them).
void ApplyInputEvent(const SDL_Event& event, const CanvasViewport& pointerSpace, InputState& state);

}  // namespace engine
