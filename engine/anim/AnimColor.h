#pragma once

namespace engine {

// An RGBA colour in 0..1, as clips key it; white opaque by default.
struct AnimColor {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const AnimColor&) const = default;

    static constexpr AnimColor Lerp(const AnimColor& from, const AnimColor& to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
};

}  // namespace engine
