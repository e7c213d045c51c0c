/*
 * Checks the parser for colour and bold tags, and the UTF-8 decoder. Describe folds the styled
 * characters that ParseStyledText returns back into a short string with a bracketed style before
 * each run, so a case is just an input and the expected string. Alpha has its own test because
 * that string shows red, green and blue alone.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "engine/render/RichText.h"
#include "engine/render/Utf8.h"
#include "tests/support/CaseNames.h"

namespace engine {
namespace {

// The reverse of decoding, with the length chosen by the size of the code point. ▲ is U+25B2, so
// it takes the three-byte branch and becomes E2 96 B2.
std::string Utf8Of(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string StyleOf(const StyledText& text, const StyledChar& c) {
    std::string style;
    // Index 0 means the text has no colour of its own, so it adds nothing to the description.
    if (c.color != 0) {
        const Color color = text.palette[c.color];
        style = fmt::format("{:02X}{:02X}{:02X}", Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b));
    }
    if (c.bold) style += style.empty() ? "b" : " b";
    return style;
}

// Runs of equal style as "[style]text", e.g. "[FF0000 b]bold red".
std::string Describe(const StyledText& text) {
    std::string out;
    // StyleOf never returns a dash, so the first character always opens a run, even a plain one,
    // which shows as "[]".
    std::string current = "-";
    for (const StyledChar& c : text.chars) {
        const std::string style = StyleOf(text, c);
        if (style != current) out += "[" + style + "]";
        current = style;
        out += Utf8Of(c.codepoint);
    }
    return out;
}

struct TagCase {
    const char* input;
    const char* expected;
};

// "<b>a</b></b>" becomes "BoldABoldEndBoldEnd": each tag-like piece by its name, closing ones
// ending in "End", the text between in CamelCase.
std::string CaseName(std::string_view input) {
    std::string name;
    std::size_t textBegin = 0;
    for (std::size_t open = input.find('<'); open != std::string_view::npos; open = input.find('<', open + 1)) {
        const std::size_t close = input.find('>', open);
        // An opening bracket that is never closed is no tag; the rest of the input is added as
        // text after the loop.
        if (close == std::string_view::npos) break;
        std::string_view tag = input.substr(open + 1, close - open - 1);
        // Something like "< b >" in "a < b > c" counts as text. Leaving textBegin alone keeps it
        // in the piece added later.
        if (tag.find(' ') != std::string_view::npos) continue;
        AppendCamelCase(name, input.substr(textBegin, open - textBegin));
        const bool closing = !tag.empty() && tag.front() == '/';
        if (closing) tag.remove_prefix(1);
        std::string tagName;
        AppendCamelCase(tagName, tag);
        name += (tagName == "B" ? "Bold" : tagName) + (closing ? "End" : "");
        textBegin = close + 1;
        // The loop searches on from open + 1, so this resumes just past the closing bracket.
        open = close;
    }
    AppendCamelCase(name, input.substr(textBegin));
    return name;
}

class RichTags : public ::testing::TestWithParam<TagCase> {};

TEST_P(RichTags, ParseIntoStyledRuns) {
    // The first flag makes the text bold from the start, the second turns tag parsing on.
    EXPECT_EQ(Describe(ParseStyledText(GetParam().input, false, true)), GetParam().expected);
}

// Tags nest. Closing the inner colour brings back the outer one, and in "<b>a<b>b</b>c</b>d" the c
// stays bold because one bold tag is still open. A closing tag with nothing left to close is kept
// as text.
INSTANTIATE_TEST_SUITE_P(
    Text, RichTags,
    ::testing::Values(
        TagCase{"plain", "[]plain"},
        TagCase{"<color=#FE0F17>▲ 1.5</color>", "[FE0F17]▲ 1.5"},
        TagCase{"<color=#FF0000>빨<b>강</b></color>끝", "[FF0000]빨[FF0000 b]강[]끝"},
        TagCase{"<color=#FF0000>a<color=#00ff00>b</color>c</color>d", "[FF0000]a[00FF00]b[FF0000]c[]d"},
        TagCase{"<b>a<b>b</b>c</b>d", "[b]abc[]d"},
        TagCase{"1   <color=#11B0ED>▶</color>   <b>2</b>", "[]1   [11B0ED]▶[]   [b]2"},
        TagCase{"<b>open to the end", "[b]open to the end"},
        // Malformed, unknown or unmatched tags stay as written.
        TagCase{"<color=#GG0000>x</color>", "[]<color=#GG0000>x</color>"},
        TagCase{"<color=#FF00>x", "[]<color=#FF00>x"},
        TagCase{"<color=#FF0000 x", "[]<color=#FF0000 x"},
        TagCase{"<i>x</i>", "[]<i>x</i>"},
        TagCase{"</b>x</color>", "[]</b>x</color>"},
        TagCase{"a < b > c", "[]a < b > c"},
        TagCase{"<b>a</b></b>", "[b]a[]</b>"}),
    [](const ::testing::TestParamInfo<TagCase>& info) { return CaseName(info.param.input); });

TEST(RichTags, AlphaFromEightDigitsAndLiteralWhenTagsAreOff) {
    const StyledText alpha = ParseStyledText("<color=#FF000080>x</color>", false, true);
    ASSERT_EQ(alpha.chars.size(), 1u);
    // The last two digits are alpha: hex 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(alpha.palette[alpha.chars[0].color].a, 128.0f / 255.0f, 1e-3f);

    EXPECT_EQ(Describe(ParseStyledText("<b>x</b>", false, false)), "[]<b>x</b>");
    EXPECT_EQ(Describe(ParseStyledText("base", true, true)), "[b]base");
}

TEST(Utf8, DecodesAllLengthsAndReplacesBrokenBytes) {
    struct Case {
        std::string bytes;
        std::u32string expected;
    };
    // Broken input gives one replacement character per byte, so the two bytes EA B0 give two. A
    // hex escape ends at the first character that is not a hex digit, which makes "\xFFok" the
    // byte FF followed by ok.
    const Case cases[] = {
        {"A가😀", U"A가😀"},
        {"\xEA\xB0", U"\uFFFD\uFFFD"},            // cut short
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong '/'
        {"\xED\xA0\x80x", U"\uFFFD\uFFFD\uFFFDx"},  // surrogate
        {"\xFFok", U"\uFFFDok"},
    };
    for (const Case& c : cases) {
        std::u32string decoded;
        // DecodeUtf8 moves pos forward itself. It has to do so for broken bytes too, or this loop
        // would never end.
        for (std::size_t pos = 0; pos < c.bytes.size();) decoded += DecodeUtf8(c.bytes, pos);
        EXPECT_EQ(decoded, c.expected) << c.bytes;
    }
}

}  // namespace
}  // namespace engine
