/*
 * Checks where BreakLines splits text, using made-up character widths so that no font is needed.
 * Wrap turns the returned spans into one string with a bar between lines, which lets a table of
 * cases state its results readably. CaseName builds the test names from the same table, and a last
 * test checks the raw spans that Wrap hides.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/LineBreaker.h"

namespace engine {
namespace {

// Writes one byte for ASCII and three for the rest, the right lengths for the Hangul used here:
// U+AC00 becomes EA B0 80. Text passed in must stay within ASCII and U+0800 to U+FFFF.
std::string ToUtf8(std::u32string_view text) {
    std::string out;
    for (const char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Every character 10 wide; lines shown without their trailing spaces.
std::string Wrap(std::u32string_view text, float maxWidth) {
    const std::vector<float> advances(text.size(), 10.0f);
    std::string out;
    // A span keeps its trailing spaces but its width leaves them out, hence the trimming before
    // the width is compared. A newline belongs to neither neighbouring span.
    for (const LineSpan& line : BreakLines(text, advances, maxWidth)) {
        std::u32string_view piece = text.substr(line.begin, line.end - line.begin);
        while (!piece.empty() && piece.back() == U' ') piece.remove_suffix(1);
        // An empty line in the middle still adds its bar, so two newlines in a row show up as two
        // bars.
        if (!out.empty()) out += '|';
        out += ToUtf8(piece);
        EXPECT_FLOAT_EQ(line.width, 10.0f * static_cast<float>(piece.size())) << ToUtf8(text);
    }
    return out;
}

struct WrapCase {
    std::u32string_view text;
    float maxWidth;
    const char* expected;
};

// "가나다!?" at 40 becomes "Hangul3BangQuestion_Width40": Latin words in CamelCase, a run of
// syllables by its length, breaks and punctuation by name.
std::string CaseName(const WrapCase& c) {
    // GoogleTest wants unique names made of letters, digits and underscores, so the text is
    // spelled out and the width tells repeats of one text apart.
    std::string name;
    bool wordStart = true;
    for (std::size_t i = 0; i < c.text.size();) {
        const char32_t ch = c.text[i];
        const auto isSyllable = [](char32_t s) { return s >= U'가' && s <= U'힣'; };
        if (isSyllable(ch)) {
            std::size_t end = i;
            while (end < c.text.size() && isSyllable(c.text[end])) ++end;
            name += "Hangul" + std::to_string(end - i);
            i = end;
            wordStart = true;
            continue;
        }
        ++i;
        if ((ch >= U'a' && ch <= U'z') || (ch >= U'A' && ch <= U'Z') || (ch >= U'0' && ch <= U'9')) {
            // Digits and capitals sort below a small a, so they pass through unchanged even at the
            // start of a word.
            name += static_cast<char>(wordStart && ch >= U'a' ? ch - U'a' + U'A' : ch);
            wordStart = false;
            continue;
        }
        wordStart = true;
        if (ch == U'\n') name += "Newline";
        if (ch == U'.') name += "Dot";
        if (ch == U'!') name += "Bang";
        if (ch == U'?') name += "Question";
    }
    if (name.empty()) name = "Empty";
    return name + "_Width" + std::to_string(static_cast<int>(c.maxWidth));
}

class Wrapping : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, BreaksWhereTheScriptAllows) {
    EXPECT_EQ(Wrap(GetParam().text, GetParam().maxWidth), GetParam().expected);
}

// With 10 per character, "가나다." at 30 has room for three syllables but not the full stop, so the
// last syllable moves down with it. "판매score" at 30 could still take the s, yet the word goes to
// the next line whole and is cut there because it is 50 wide. A width of 0 turns wrapping off.
INSTANTIATE_TEST_SUITE_P(
    Text, Wrapping,
    ::testing::Values(
        // Latin: only at spaces, however many.
        WrapCase{U"hello world", 200.0f, "hello world"},
        WrapCase{U"hello world", 60.0f, "hello|world"},
        WrapCase{U"one two three", 70.0f, "one two|three"},
        WrapCase{U"ab   cd", 30.0f, "ab|cd"},
        WrapCase{U"hello world", 110.0f, "hello world"},
        // A word longer than the line is cut where it overflows.
        WrapCase{U"abcdefghij", 40.0f, "abcd|efgh|ij"},
        WrapCase{U"ab abcdefgh", 40.0f, "ab|abcd|efgh"},
        // Korean: at any syllable, spaces or not.
        WrapCase{U"가나다라마바", 30.0f, "가나다|라마바"},
        WrapCase{U"가나 다라마", 40.0f, "가나 다|라마"},
        WrapCase{U"점수 score", 50.0f, "점수|score"},
        WrapCase{U"판매score", 30.0f, "판매|sco|re"},
        // Closing punctuation stays with the syllable before it.
        WrapCase{U"가나다.", 30.0f, "가나|다."},
        WrapCase{U"가나다!?", 40.0f, "가나|다!?"},
        // Newlines always break, wrapping or not.
        WrapCase{U"ab\ncd", 0.0f, "ab|cd"},
        WrapCase{U"ab\n\ncd", 100.0f, "ab||cd"},
        WrapCase{U"", 100.0f, ""}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return CaseName(info.param); });

// Text without newlines must be covered with no gap or overlap: each span starts where the one
// before it ended.
TEST(Wrapping, LineSpansCoverTheTextInOrder) {
    const std::u32string text = U"정말 판매하시겠습니까? Really sell these items now";
    // At 7 per character and a limit of 50, seven characters fit (49) and an eighth does not.
    const std::vector<float> advances(text.size(), 7.0f);
    const auto lines = BreakLines(text, advances, 50.0f);
    ASSERT_GT(lines.size(), 3u);
    std::size_t expectedBegin = 0;
    for (const LineSpan& line : lines) {
        EXPECT_EQ(line.begin, expectedBegin);
        EXPECT_LE(line.width, 50.0f);
        expectedBegin = line.end;
    }
    EXPECT_EQ(lines.back().end, text.size());
}

}  // namespace
}  // namespace engine
