#pragma once
// Clips key colours in the renderer's colour type.
#include "engine/render/Color.h"

namespace engine {

using AnimColor = Color;

}  // namespace engine
