/*
 * Parses hex colour strings into Color and blends two colours channel by channel.
 */
#include "engine/render/Color.h"

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::uint8_t> HexByte(std::string_view pair) {
    const int high = HexDigit(pair[0]);
    const int low = HexDigit(pair[1]);
    // One bad digit rejects the whole pair; otherwise "8F" gives 8 * 16 + 15 = 143.
    if (high < 0 || low < 0) return std::nullopt;
    return static_cast<std::uint8_t>(high * 16 + low);
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view hex) {
    if (hex.size() != 7 && hex.size() != 9) return std::nullopt;
    if (hex[0] != '#') return std::nullopt;
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    // The size check leaves 7 or 9 characters, so the loop sees three or four complete pairs.
    // "#FF8000" fills 255, 128 and 0, and the fourth byte stays at 255.
    for (std::size_t i = 0; i * 2 + 1 < hex.size(); ++i) {
        const auto byte = HexByte(hex.substr(1 + i * 2, 2));
        if (!byte) return std::nullopt;
        bytes[i] = *byte;
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

Color Color::Lerp(Color from, Color to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

}  // namespace engine
