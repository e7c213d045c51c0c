/*
 * Feeds recipe text to ParseRecipes and checks both the recipes and the error messages it returns.
 * Two long samples cover accepted effects and music. A table of broken texts then pins the
 * reported line and wording, and a last test shows that a fault costs only the recipe it stands
 * in. Line numbers are part of the expected results, so adding a line to a sample can change them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/audio/RecipeParser.h"
#include "tests/support/CaseNames.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::HasSubstr;

constexpr const char* kEffect = R"(
# a comment line
effect 7 chime   # trailing comment
gain 0.5
echo 0.2 0.3
voice
  wave square 0.25
  adsr 0.01 0.2 0.5 0.3
  lowpass 3000 500
  vibrato 5 0.3
  pan -0.5
  step 0.05
  seq C4+E4 - . F#4 | x o
  freq 200 100 0.1
voice
  wave noise
  freq 8000
  at 0.1
  len 0.2
)";

TEST(RecipeParser, ReadsAnEffectWithItsVoices) {
    const ParsedRecipes parsed = ParseRecipes(kEffect, "fx.synth");
    ASSERT_TRUE(parsed.errors.empty()) << parsed.errors.front();
    ASSERT_EQ(parsed.recipes.size(), 1u);
    const Recipe& r = parsed.recipes[0];
    EXPECT_EQ(r.kind, Recipe::Kind::Effect);
    EXPECT_EQ(r.id, 7);
    EXPECT_EQ(r.name, "chime");
    EXPECT_EQ(r.Source(), "fx.synth:3");
    EXPECT_FLOAT_EQ(r.gain, 0.5f);
    EXPECT_FLOAT_EQ(r.echo.feedback, 0.3f);
    ASSERT_EQ(r.voices.size(), 2u);

    const Voice& v = r.voices[0];
    EXPECT_EQ(v.tone.wave, Wave::Square);
    EXPECT_FLOAT_EQ(v.tone.duty, 0.25f);
    EXPECT_FLOAT_EQ(v.tone.envelope.sustain, 0.5f);
    EXPECT_FLOAT_EQ(v.tone.lowpass.to, 500.0f);
    EXPECT_FLOAT_EQ(v.tone.pan, -0.5f);
    ASSERT_TRUE(v.frequency.has_value());
    EXPECT_FLOAT_EQ(v.frequency->seconds, 0.1f);

    // The bar sign in the seq line yields no step, so "C4+E4 - . F#4 | x o" gives six.
    std::vector<Step::Kind> kinds;
    for (const Step& s : v.steps) kinds.push_back(s.kind);
    EXPECT_THAT(kinds, ElementsAre(Step::Kind::Strike, Step::Kind::Tie, Step::Kind::Rest, Step::Kind::Strike,
                                   Step::Kind::Strike, Step::Kind::Strike));
    EXPECT_THAT(v.steps[0].pitches, ElementsAre(FloatNear(261.63f, 0.01f), FloatNear(329.63f, 0.01f)));
    EXPECT_THAT(v.steps[3].pitches, ElementsAre(FloatNear(369.99f, 0.01f)));
    // An x step carries no pitch of its own and needs the voice's freq line; o is the same strike
    // at velocity 0.5.
    EXPECT_TRUE(v.steps[4].pitches.empty());
    EXPECT_FLOAT_EQ(v.steps[5].velocity, 0.5f);

    EXPECT_EQ(r.voices[1].tone.wave, Wave::Noise);
    EXPECT_FLOAT_EQ(r.voices[1].at, 0.1f);
}

// The effect header closes the music before it without an end mark. The bass pattern fits because
// 2 bars of 3 beats at 2 steps make 12, twice its 6 steps.
TEST(RecipeParser, ReadsMusicAndSeveralRecipesPerFile) {
    const ParsedRecipes parsed = ParseRecipes(R"(
music theme
tempo 90
meter 3
bars 2
track bass
  steps 2
  seq A2 - . E2 - .
track hat
  wave noise
  freq 12000
  seq x o x
effect 1
voice
  freq Bb3
)", "mix.synth");
    ASSERT_TRUE(parsed.errors.empty()) << parsed.errors.front();
    ASSERT_EQ(parsed.recipes.size(), 2u);
    const Recipe& music = parsed.recipes[0];
    EXPECT_EQ(music.kind, Recipe::Kind::Music);
    EXPECT_EQ(music.name, "theme");
    EXPECT_FLOAT_EQ(music.tempo, 90.0f);
    EXPECT_EQ(music.meter, 3);
    EXPECT_EQ(music.bars, 2);
    ASSERT_EQ(music.voices.size(), 2u);
    EXPECT_EQ(music.voices[0].name, "bass");
    EXPECT_EQ(music.voices[0].stepsPerBeat, 2);
    // freq takes a note name as well as a number: Bb3 becomes 233.08 Hz.
    EXPECT_NEAR(parsed.recipes[1].voices[0].frequency->from, 233.08f, 0.01f);
}

struct BadLine {
    const char* text;
    // Counted from 1. Something absent is reported at the header that lacks it: a voice without
    // freq or seq at its 'voice' line, music without bars at its 'music' line.
    int line;
    // Also turned into the case name by CamelCase, so two rows must not yield the same name.
    const char* message;
};

class RecipeParserErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(RecipeParserErrors, NameTheFileAndLine) {
    const BadLine& bad = GetParam();
    const ParsedRecipes parsed = ParseRecipes(bad.text, "bad.synth");
    ASSERT_FALSE(parsed.errors.empty());
    EXPECT_THAT(parsed.errors.front(), HasSubstr("bad.synth:" + std::to_string(bad.line) + ": "));
    EXPECT_THAT(parsed.errors.front(), HasSubstr(bad.message));
    EXPECT_TRUE(parsed.recipes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    RecipeParser, RecipeParserErrors,
    ::testing::Values(
        BadLine{"effect 1\nvoice\n  freq 440\n  wobble 3\n", 4, "unknown keyword 'wobble'"},
        BadLine{"effect 1\nvoice\n  adsr 0.1 0.1 fast 0.1\n  freq 440\n", 3, "'fast' is not a number"},
        BadLine{"effect 1\nvoice\n  pan 3\n  freq 440\n", 3, "'3' is outside -1 to 1"},
        BadLine{"effect 1\nvoice\n  seq C4 H4\n", 3, "'H4' is not a step"},
        BadLine{"effect 1\nvoice\n  wave organ\n  freq 440\n", 3, "'organ' is not a wave"},
        BadLine{"effect 1\nvoice\n  freq 440 880 0.1 1\n", 3, "unexpected '1'"},
        BadLine{"effect 1\nvoice\n  adsr 0.1 0.1\n  freq 440\n", 3, "needs more values"},
        BadLine{"voice\n", 1, "comes before any 'effect' or 'music' line"},
        BadLine{"effect 1\nwave sine\nvoice\n  freq 440\n", 2, "needs a 'voice' line before it"},
        BadLine{"effect 1\nvoice\n  freq 440\necho 0.1 0.2\n", 4, "must come before the first 'voice'"},
        BadLine{"effect 1\ntempo 100\nvoice\n  freq 440\n", 2, "'tempo' is not used in effects"},
        BadLine{"effect 1\ntrack\n  freq 440\n", 2, "effects use 'voice'"},
        BadLine{"effect 2.5\nvoice\n  freq 440\n", 1, "not a whole number"},
        BadLine{"effect 1\n\nvoice\n  wave sine\n", 3, "voice needs 'freq' or 'seq'"},
        BadLine{"effect 1\nvoice\n  seq x . x\n", 2, "'x' and 'o' steps need 'freq'"},
        BadLine{"effect 1\n", 1, "no 'voice' in effect 1"},
        BadLine{"music m\ntempo 120\ntrack\n  seq C4\n", 1, "music needs 'bars'"},
        BadLine{"music m\nbars 1\ntrack\n  steps 4\n  seq C4 . .\n", 3, "does not divide the song's 16"},
        BadLine{"music m\nbars 1\ntrack\n  at 0.5\n  seq C4\n", 4, "'at' is not used in music"}),
    [](const ::testing::TestParamInfo<BadLine>& info) { return CamelCase(info.param.message); });

TEST(RecipeParser, KeepsTheGoodRecipesAroundABadOne) {
    const ParsedRecipes parsed = ParseRecipes(
        "effect 1\nvoice\n  freq 440\neffect 2\nvoice\n  freq nope\neffect 3\nvoice\n  freq 330\n", "f.synth");
    ASSERT_EQ(parsed.errors.size(), 1u);
    EXPECT_THAT(parsed.errors[0], HasSubstr("f.synth:6: 'nope' is not a note name"));
    ASSERT_EQ(parsed.recipes.size(), 2u);
    EXPECT_EQ(parsed.recipes[0].id, 1);
    EXPECT_EQ(parsed.recipes[1].id, 3);
}

}  // namespace
}  // namespace engine
