#pragma once
#include <optional>
#include <string_view>

#include "engine/math/Vec2.h"

namespace engine {

// The document size of an SVG in user units, from the root element's width
// and height (plain or "px") or else its viewBox. Lets sprite sizes be known
// without rasterising, and rasterising at an exact scale.
std::optional<Vec2> ReadSvgSize(std::string_view svg);

}  // namespace engine
