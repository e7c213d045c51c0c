/*
 * Checks the built-in estimate of a text's size and the hook that takes its place when a renderer
 * provides real measurements.
 */
#include "engine/ui/UiMetrics.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine::test {
namespace {

TEST(UiMetrics, EstimateCountsNarrowAndWideGlyphsLinesAndWrapping) {
    struct Case {
        const char* text;
        float wrapWidth;
        float lineSpacing;
        Vec2 expected;
    };
    // At size 10 a Latin glyph or space is 5.5 wide, a Hangul syllable 10.
    const Case cases[] = {
        {"abc", 0, 1, {16.5f, 10}},
        {"가나", 0, 1, {20, 10}},
        {"<b>ab</b> <color=#FF0000>가</color>", 0, 1, {26.5f, 10}},
        {"a\nbbb", 0, 1.5f, {16.5f, 30}},
        {"aaaa aaaa", 30, 1, {22, 20}},
        {"aaaa aaaa", 60, 1, {49.5f, 10}},
        {"aaaaaaaaaa", 30, 1, {27.5f, 20}},
        {"안녕하세요 여러분.", 60, 1, {50, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Tags take no width: two Latin letters, a space and one syllable give 3 x 5.5 + 10 =
        // 26.5. Two lines at spacing 1.5 are 2 x 10 x 1.5 = 30 high. Ten letters without a space
        // break at width 30 after five, 27.5 wide.
        const Vec2 size = UiMetrics::EstimateTextSize(
            {.text = c.text, .fontSize = 10, .bold = false, .wrapWidth = c.wrapWidth, .lineSpacing = c.lineSpacing});
        EXPECT_NEAR(size.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(size.y, c.expected.y, 1e-3f);
    }
}

class UiMetricsHook : public UiScene {
protected:
    // The hook outlives the test and its lambda refers to a local of the test body, so it must be
    // cleared before anything measures text again.
    void TearDown() override { UiMetrics::measureText = nullptr; }
};

TEST_F(UiMetricsHook, TextMeasuresThroughTheRenderersHookWithItsOwnWidth) {
    RectTransform* box = MakeRect(MakeCanvas()->rectTransform(), "Label", {0, 0, 80, 20});
    Text* label = box->gameObject()->AddComponent<Text>();
    label->text = "hello";
    float seenWrap = -1.0f;
    UiMetrics::measureText = [&](const TextRunDesc& run) {
        seenWrap = run.wrapWidth;
        return Vec2{1, 2};
    };
    EXPECT_EQ(label->PreferredSize(), (Vec2{1, 2}));
    EXPECT_FLOAT_EQ(seenWrap, 80.0f);
}

}  // namespace
}  // namespace engine::test
