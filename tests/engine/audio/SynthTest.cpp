/*
 * Renders short text recipes into audio clips and measures the result. Parsed turns a recipe
 * string into a Recipe, Synthesize makes a clip of it, and the tests check length, sample rate,
 * peak level and the seam. An effect may run on for its release and echo, while music keeps an
 * exact loop length.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/RecipeParser.h"
#include "engine/audio/Synth.h"
#include "tests/engine/audio/ClipMeasures.h"

namespace engine {
namespace {

using test::Peak;
using test::SeamlessLoop;

// A parse error fails the test with its first message but does not stop it; at(0) then throws if
// no recipe came out.
Recipe Parsed(const char* text) {
    ParsedRecipes parsed = ParseRecipes(text, "test.synth");
    EXPECT_TRUE(parsed.errors.empty()) << parsed.errors.front();
    return parsed.recipes.at(0);
}

constexpr const char* kNoisyEffect = R"(
effect 5
gain 0.6
echo 0.05 0.4
voice
  wave noise
  freq 6000
  adsr 0.01 0.05 0.3 0.1
  lowpass 4000 800
  len 0.1
voice
  wave saw
  adsr 0.005 0.1 0.5 0.05
  vibrato 6 0.5
  pan 0.7
  step 0.04
  seq C5 E5+G5 - .
)";

TEST(Synth, EffectsAreDeterministicAudibleAndBelowFullScale) {
    const Recipe recipe = Parsed(kNoisyEffect);
    const AudioClip first = Synthesize(recipe);
    const AudioClip second = Synthesize(recipe);
    EXPECT_EQ(first.samples, second.samples);
    EXPECT_EQ(first.sampleRate, kAudioSampleRate);
    // The loudest sample sits at gain times headroom, far from clipping.
    EXPECT_NEAR(Peak(first), 0.6 * kPeakHeadroom * 32767, 2);
}

TEST(Synth, EffectLengthCoversTheLastReleaseAndTheEchoTail) {
    const AudioClip dry = Synthesize(Parsed("effect 1\nvoice\n  adsr 0.01 0.1 0.5 0.2\n  at 0.1\n  len 0.3\n  freq A4\n"));
    // The voice starts at 0.1 s, is held for 0.3 s and releases for 0.2 s: 0.6 s in all.
    EXPECT_EQ(dry.FrameCount(), std::size_t(std::lround(0.6 * kAudioSampleRate)));
    EXPECT_EQ(dry.samples.front(), 0);
    EXPECT_EQ(dry.samples.back(), 0);

    const AudioClip echoed =
        Synthesize(Parsed("effect 1\necho 0.1 0.5\nvoice\n  adsr 0.01 0.1 0.5 0.2\n  at 0.1\n  len 0.3\n  freq A4\n"));
    EXPECT_GT(echoed.FrameCount(), dry.FrameCount() + std::size_t(0.5 * kAudioSampleRate));
}

TEST(Synth, RendersAtTheRequestedRate) {
    const AudioClip clip = Synthesize(Parsed("effect 1\nvoice\n  len 0.5\n  adsr 0 0 1 0.5\n  freq A4\n"), 22050);
    EXPECT_EQ(clip.sampleRate, 22050);
    EXPECT_EQ(clip.FrameCount(), 22050u);
}

constexpr const char* kLoop = R"(
music loop
tempo 100
meter 3
bars 2
echo 0.3 0.5
track pad
  wave triangle
  adsr 0.2 0.3 0.8 0.6
  steps 1
  seq - - C4+E4+G4 - - -
track pluck
  wave saw
  adsr 0.002 0.1 0 0.1
  lowpass 2000
  steps 1
  seq C3 . . . . C3
)";

TEST(Synth, MusicRendersWholeBarsAndLoopsWithoutASeam) {
    const AudioClip clip = Synthesize(Parsed(kLoop));
    // 2 bars of 3 beats at 100 beats a minute last 3.6 s; release and echo must not lengthen that.
    EXPECT_EQ(clip.FrameCount(), std::size_t(std::lround(2 * 3 * 60.0 / 100.0 * kAudioSampleRate)));
    EXPECT_LT(Peak(clip), 32767);
    EXPECT_TRUE(SeamlessLoop(clip));
}

// Takes times in seconds. Each becomes a whole frame before it is doubled, so the index starts on
// a frame's first channel. Nothing checks `to` against the clip's end.
int PeakBetween(const AudioClip& clip, double from, double to) {
    int peak = 0;
    for (auto i = std::size_t(from * clip.sampleRate) * 2; i < std::size_t(to * clip.sampleRate) * 2; ++i) {
        peak = std::max(peak, std::abs(int(clip.samples[i])));
    }
    return peak;
}

// One loop is 3.6 s; only what reaches past its end can sound from 0.15 s to 0.5 s.
TEST(Synth, TailsPastTheLoopEndSoundAtItsStart) {
    const std::string head = "music loop\ntempo 100\nmeter 3\nbars 2\n";
    // Each step lasts 0.6 s, so this note starts at 3.0 s and, with no sustain, has died away well
    // before 3.6 s.
    const std::string pluck = "track\n  wave saw\n  adsr 0.002 0.1 0 0.1\n  steps 1\n  seq . . . . . C3\n";
    const std::string tied = "track\n  wave triangle\n  steps 1\n  seq - - C4 . . .\n";
    // The opening dash holds the last step's note across the seam. In `tied` the last step is a
    // rest, so its opening dashes hold nothing.
    const std::string tiedAtEnd = "track\n  wave triangle\n  steps 1\n  seq - . . . . C4\n";
    EXPECT_EQ(PeakBetween(Synthesize(Parsed((head + pluck).c_str())), 0.15, 0.5), 0);
    EXPECT_GT(PeakBetween(Synthesize(Parsed((head + "echo 0.3 0.5\n" + pluck).c_str())), 0.15, 0.5), 1000);
    EXPECT_EQ(PeakBetween(Synthesize(Parsed((head + tied).c_str())), 0.15, 0.5), 0);
    EXPECT_GT(PeakBetween(Synthesize(Parsed((head + tiedAtEnd).c_str())), 0.15, 0.5), 1000);
}

}  // namespace
}  // namespace engine
