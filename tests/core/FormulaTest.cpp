/*
 * Tests the Formula helpers: percentage draws, countdown texts, Korean particles and sprite
 * assignment. The draws are checked statistically from a fixed seed, the texts against tables of
 * input and expected output. The sprite test needs a World and replaces a global size lookup while
 * it runs.
 */
#include "core/Formula.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"

using engine::TimeSpan;

namespace {

int CountSuccesses(float percentage, int draws) {
    int successes = 0;
    for (int i = 0; i < draws; ++i) successes += Formula::PercentageResult(percentage) ? 1 : 0;
    return successes;
}

}  // namespace

TEST(FormulaPercentageResult, BoundsAlwaysAndNever) {
    // A fixed seed gives the same draws on every run, so the counts cannot vary by chance.
    engine::Random::InitState(11);
    constexpr int kDraws = 100000;
    EXPECT_EQ(CountSuccesses(0.0f, kDraws), 0);
    EXPECT_EQ(CountSuccesses(-5.0f, kDraws), 0);
    EXPECT_EQ(CountSuccesses(100.0f, kDraws), kDraws);
    EXPECT_EQ(CountSuccesses(250.0f, kDraws), kDraws);
}

TEST(FormulaPercentageResult, SucceedsAtTheGivenRate) {
    engine::Random::InitState(12);
    constexpr int kDraws = 200000;
    // About six standard deviations either side.
    EXPECT_NEAR(CountSuccesses(6.0f, kDraws), kDraws * 0.06, 650);
    // Expected are 1000 hits with a deviation near 32. Rounding the rate to a whole percent would
    // give 0 or 2000, far outside the margin.
    EXPECT_NEAR(CountSuccesses(0.5f, kDraws), kDraws * 0.005, 200);
    EXPECT_NEAR(CountSuccesses(50.0f, kDraws), kDraws * 0.5, 1400);
}

TEST(FormulaSetTimer, CountdownTexts) {
    struct Case {
        TimeSpan span;
        const char* expected;
    };
    // TimeSpan takes days, hours, minutes and seconds. Hours appear only from one hour up, without
    // padding, and days are folded into them: 1 day 2 hours gives 26. A negative span shows as
    // zero.
    const Case cases[] = {
        {TimeSpan(0, 0, 9, 5), "09:05"},
        {TimeSpan(), "00:00"},
        {TimeSpan(0, 0, 10, 10), "10:10"},
        {TimeSpan(0, 0, 59, 59), "59:59"},
        {TimeSpan(0, 1, 2, 3), "1:02:03"},
        {TimeSpan(0, 2, 9, 5), "2:09:05"},
        {TimeSpan(0, 23, 59, 59), "23:59:59"},
        {TimeSpan(1, 2, 3, 4), "26:03:04"},
        {TimeSpan(1, 0, 5, 0), "24:05:00"},
        {TimeSpan(3, 0, 0, 0), "72:00:00"},
        {TimeSpan::FromSeconds(-30), "00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Formula::SetTimer(c.span), c.expected) << c.span.TotalSeconds() << " s";
    }
}

TEST(FormulaGetCompleteWord, AppendsTheParticleTheLastSyllableTakes) {
    struct Case {
        const char* word;
        const char* expected;
    };
    // Unicode lays out Hangul syllables from U+AC00 in groups of 28, the first of each group
    // having no final consonant. A remainder of 0 after dividing the offset by 28 takes the second
    // particle, any other the first. Words ending in something else come back unchanged.
    const Case cases[] = {
        {"알", "알을"},
        {"장비", "장비를"},
        {"가", "가를"},          // U+AC00, first syllable, no final consonant
        {"힣", "힣을"},          // U+D7A3, last syllable, with one
        {"강화석", "강화석을"},
        {"sword", "sword"},
        {"장비A", "장비A"},
        {"장비1", "장비1"},
        {"ㄱ", "ㄱ"},            // a lone jamo is not a syllable
        {"", ""},
        {"\xEA\xB0", "\xEA\xB0"},  // cut off inside a syllable
        {"\xF0\x8A\xB0\x80", "\xF0\x8A\xB0\x80"},  // overlong form of 가
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Formula::GetCompleteWord(c.word, "을", "를"), c.expected) << c.word;
    }
    EXPECT_EQ(Formula::GetCompleteWord("펫", "이", "가"), "펫이");
    EXPECT_EQ(Formula::GetCompleteWord("코인", "이", "가"), "코인이");
    EXPECT_EQ(Formula::GetCompleteWord("보석", "이", "가"), "보석이");
    EXPECT_EQ(Formula::GetCompleteWord("말", "이", "가"), "말이");
    EXPECT_EQ(Formula::GetCompleteWord("포션", "", "가"), "포션");
}

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMetrics.h"

TEST(FormulaSetSpriteTest, SecondSpriteFillsTheTwoExtraImagesElseTheyHide) {
    engine::World world;
    // Stands in for real sprite sizes: "main" is 10 by 20, everything else 4 by 4.
    engine::UiMetrics::spriteSize = [](std::string_view name) -> std::optional<engine::Vec2> {
        return name == "main" ? engine::Vec2{10, 20} : engine::Vec2{4, 4};
    };
    std::vector<engine::Ref<engine::Image>> images;
    for (int i = 0; i < 3; ++i) {
        images.push_back(engine::RectTransform::Create("img" + std::to_string(i))->gameObject()->AddComponent<engine::Image>());
    }
    Formula::SetSprite(images, {"main", "extra"}, 2.0f);
    EXPECT_EQ(images[0]->sprite, "main");
    // The sprite's own size times the scale of 2 gives 20 by 40.
    EXPECT_EQ(engine::RectTransform::Of(*images[0]->gameObject()).sizeDelta(), (engine::Vec2{20, 40}));
    EXPECT_EQ(images[2]->sprite, "extra");
    EXPECT_TRUE(images[2]->gameObject()->activeSelf());
    // The same images are reused, so this call has to hide the two that the previous one left
    // showing.
    Formula::SetSprite(images, {"main"}, 1.0f);
    EXPECT_FALSE(images[1]->gameObject()->activeSelf());
    EXPECT_FALSE(images[2]->gameObject()->activeSelf());
    // The hook is global and would otherwise stay in place for later tests.
    engine::UiMetrics::spriteSize = nullptr;
}
