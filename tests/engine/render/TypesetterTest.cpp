/*
 * Measures text laid out with real font files: wrapping, the effect of style and size, and the
 * reuse of finished layouts. The fixture loads a regular and a bold face before each test, and the
 * last test does without them. Layout hands back references that the tests hold across further
 * calls, and NextFrame ages the layouts nobody asks for.
 */
#include <gtest/gtest.h>

#include "engine/render/Typesetter.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

using testing::FontFile;

class FontLayout : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(typesetter.LoadFonts(FontFile("NanumGothic.ttf"), FontFile("NanumGothicBold.ttf")));
    }
    Typesetter typesetter{true};
};

TEST_F(FontLayout, WrapsKoreanAndLatinWithinTheWidth) {
    TextStyle style;
    style.wrap = true;
    const int px = 20;
    const float lineSkip = static_cast<float>(typesetter.Fonts().Metrics(FontFace::Regular, px).lineSkip);
    const float height = static_cast<float>(typesetter.Fonts().Metrics(FontFace::Regular, px).height);
    for (const char* text : {"판매하려는 장비 중 강화된 장비가 포함되어있습니다. 정말 판매하시겠습니까?",
                             "Really sell every one of these enhanced items right now"}) {
        const TextLayout& wrapped = typesetter.Layout(text, style, px, 150.0f);
        ASSERT_GT(wrapped.lines.size(), 2u) << text;
        for (const LaidLine& line : wrapped.lines) EXPECT_LE(line.width, 150.0f) << text;
        // The last line adds its full height and each earlier one a line skip, so three lines
        // measure 2 * lineSkip + height.
        EXPECT_FLOAT_EQ(wrapped.height, (wrapped.lines.size() - 1) * lineSkip + height);
    }
    // Latin is never cut inside a word that fits a line.
    const float wordWidth = typesetter.Layout("Really", TextStyle{}, px, 0.0f).width;
    // One extra pixel leaves room for a single word but not for two. Both lines then measure
    // exactly one word, so the space at the break adds no width.
    const TextLayout& twoWords = typesetter.Layout("Really Really", style, px, wordWidth + 1.0f);
    ASSERT_EQ(twoWords.lines.size(), 2u);
    EXPECT_FLOAT_EQ(twoWords.lines[0].width, wordWidth);
    EXPECT_FLOAT_EQ(twoWords.lines[1].width, wordWidth);
}

TEST_F(FontLayout, StyleChangesTheMeasure) {
    TextStyle regular;
    TextStyle bold;
    bold.bold = true;
    TextStyle spaced;
    spaced.lineSpacing = 2.0f;
    // Later calls must leave this layout intact, since it is compared with all the following ones.
    const TextLayout& plain = typesetter.Layout("강화 Lv.10\n두 줄", regular, 24, 0.0f);
    // The bold face shares the regular advances but has its own glyphs.
    const TextLayout& heavy = typesetter.Layout("강화 Lv.10\n두 줄", bold, 24, 0.0f);
    ASSERT_EQ(heavy.glyphs.size(), plain.glyphs.size());
    EXPECT_NE(heavy.glyphs[0].pixels, plain.glyphs[0].pixels);
    EXPECT_GT(typesetter.Layout("강화 Lv.10\n두 줄", spaced, 24, 0.0f).height, plain.height);
    // Doubling the size should about double the width; 1.8 leaves room for advances that do not
    // scale exactly.
    EXPECT_GT(typesetter.Layout("강화 Lv.10\n두 줄", regular, 48, 0.0f).width, plain.width * 1.8f);
    EXPECT_EQ(plain.lines.size(), 2u);
    // Tags take no room.
    EXPECT_FLOAT_EQ(typesetter.Layout("<color=#FF0000>강화</color>", regular, 24, 0.0f).width,
                    typesetter.Layout("강화", regular, 24, 0.0f).width);
    // Empty text has no height at all, not that of one blank line.
    EXPECT_EQ(typesetter.Layout("", regular, 24, 0.0f).height, 0.0f);
}

TEST_F(FontLayout, RepeatedTextReusesItsLayoutUntilLeftUnused) {
    TextStyle style;
    const TextLayout* first = &typesetter.Layout("점수 100", style, 16, 0.0f);
    // The same address means the stored layout was returned and not an equal one built again.
    EXPECT_EQ(&typesetter.Layout("점수 100", style, 16, 0.0f), first);
    // One pixel of size makes a separate entry. Nobody asks for it again, so it should be gone
    // after the 400 frames below, while the entry used in each frame stays.
    typesetter.Layout("점수 100", style, 17, 0.0f);
    EXPECT_EQ(typesetter.CachedLayouts(), 2u);
    for (int frame = 0; frame < 400; ++frame) {
        typesetter.NextFrame();
        typesetter.Layout("점수 100", style, 16, 0.0f);
    }
    EXPECT_EQ(typesetter.CachedLayouts(), 1u);
}

TEST(FontLoading, UnreadableFontsFailWithoutCrashing) {
    Typesetter typesetter{true};
    EXPECT_FALSE(typesetter.LoadFonts("/no/such/font.ttf", "/no/such/bold.ttf"));
    EXPECT_FALSE(typesetter.HasFonts());
    // Layout may still be called after loading has failed and then gives an empty result.
    const TextLayout& layout = typesetter.Layout("텍스트", TextStyle{}, 16, 0.0f);
    EXPECT_TRUE(layout.glyphs.empty());
    EXPECT_EQ(layout.width, 0.0f);
}

}  // namespace
}  // namespace engine
