/*
 * Holds a float RGBA colour, with conversions to and from bytes and a few channel-wise operations.
 */
#pragma once
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// Linear RGBA in 0..1, as the art and the UI specify colours.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // "#RRGGBB" or "#RRGGBBAA"; anything else is rejected.
    static std::optional<Color> FromHex(std::string_view hex);
    static Color Lerp(Color from, Color to, float t);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Alpha is multiplied too, so White leaves the other colour unchanged.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
    // Alpha is ignored, and negative channels count as black.
    constexpr bool IsBlack() const { return r <= 0.0f && g <= 0.0f && b <= 0.0f; }

    // Clamping comes first so the result fits a byte. Adding 0.5 turns truncation into rounding:
    // 0.5 becomes 127.5, then 128, while 1.0 becomes 255.5 and truncates to 255.
    static constexpr std::uint8_t ToByte(float channel) {
        return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
};

}  // namespace engine
