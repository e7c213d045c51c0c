#pragma once
#include <cstddef>
#include <string_view>

namespace engine {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the code point at `pos` and moves past it. Broken or overlong
// sequences give U+FFFD and skip one byte, so bad text still shows.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);

}  // namespace engine
