#pragma once
// What each libFuzzer target does with one input. The same functions replay the
// committed corpus and the inputs that once broke something in the unit tests, so a
// mended fault stays mended in every build.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

using Target = void (*)(const std::uint8_t* data, std::size_t size);

void ScriptParser(const std::uint8_t* data, std::size_t size);
void SoundRecipes(const std::uint8_t* data, std::size_t size);
void CsFormat(const std::uint8_t* data, std::size_t size);
void RichText(const std::uint8_t* data, std::size_t size);
// The save checks, the opening and the table migrations of a launch, on a save of these bytes.
void SaveOpen(const std::uint8_t* data, std::size_t size);

struct NamedTarget {
    std::string_view name;  // the folder under tests/fuzz/corpus and tests/fuzz/regressions
    Target run;
};

inline constexpr NamedTarget kTargets[] = {
    {"script_parser", ScriptParser}, {"sound_recipes", SoundRecipes}, {"cs_format", CsFormat},
    {"rich_text", RichText},         {"save_open", SaveOpen},
};

}  // namespace fuzz
