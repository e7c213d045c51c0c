/*
 * Checks SoundBank from two sides. One group loads the game's own recipes and measures the clips
 * for length, loudness and loop seams. The other writes small recipe files into a temporary
 * folder, then covers nested folders, error reports, baked WAV files and how long music stays in
 * memory. Load problems are collected in the bank, so a test can load a broken folder and still
 * query it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/audio/SoundBank.h"
#include "engine/audio/Synth.h"
#include "tests/engine/audio/ClipMeasures.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using test::Peak;

// Ids run from 0 to 43 without gaps, as the loop below asks for each one.
constexpr int kGameEffects = 44;
constexpr std::array<std::string_view, 3> kGameMusic = {"title", "lobby", "battle"};

class GameSounds : public ::testing::Test {
protected:
    // One bank serves the whole suite, so tests should only read from it. The macro has to be a
    // string literal, as it is joined to "/audio" at compile time.
    static void SetUpTestSuite() { bank_ = new SoundBank(SoundBank::Load(DUSKHOLLOW_DATA_DIR "/audio")); }
    static void TearDownTestSuite() { delete bank_; }
    static SoundBank* bank_;
};

SoundBank* GameSounds::bank_ = nullptr;

TEST_F(GameSounds, EveryRecipeLoadsAndNothingIsMissing) {
    EXPECT_THAT(bank_->Errors(), IsEmpty());
    EXPECT_THAT(bank_->Missing(kGameEffects, kGameMusic), IsEmpty());
}

TEST_F(GameSounds, EffectsAreShortAudibleAndNeverClip) {
    for (int id = 0; id < kGameEffects; ++id) {
        const ClipPtr clip = bank_->Effect(id);
        ASSERT_TRUE(clip) << "effect " << id;
        EXPECT_LE(clip->Seconds(), 2.5) << "effect " << id;
        EXPECT_GT(Peak(*clip), 3000) << "effect " << id;
        // The extra 1 leaves room for rounding, as the cast cuts the limit down to a whole number.
        EXPECT_LE(Peak(*clip), int(kPeakHeadroom * 32767) + 1) << "effect " << id;
    }
}

TEST_F(GameSounds, MusicLoopsLastTwentyToFortySecondsWithoutASeam) {
    for (const std::string_view name : kGameMusic) {
        const ClipPtr clip = bank_->Music(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_GE(clip->Seconds(), 20.0) << name;
        EXPECT_LE(clip->Seconds(), 40.0) << name;
        EXPECT_TRUE(test::SeamlessLoop(*clip)) << name;
    }
}

class RecipeFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name goes into the path, so tests of this fixture do not share a folder;
        // clearing it first removes leftovers of a run that was cut short.
        folder_ = std::filesystem::temp_directory_path() /
                  ("duskhollow-audio-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "more");
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // The temporary stream closes at the end of the statement, so the file is complete before a
    // Load that follows.
    void Write(const std::string& name, const std::string& text) { std::ofstream(folder_ / name) << text; }

    std::filesystem::path folder_;
};

TEST_F(RecipeFolder, LoadsNestedFilesAndReportsWhatIsMissing) {
    Write("a.synth", "effect 0\nvoice\n  freq A4\neffect 2\nvoice\n  freq C5\n");
    Write("more/b.synth", "music calm\nbars 1\ntrack\n  seq A3 - - -\n");
    Write("notes.txt", "not a recipe");
    const SoundBank bank = SoundBank::Load(folder_);
    EXPECT_THAT(bank.Errors(), IsEmpty());
    EXPECT_TRUE(bank.Effect(0));
    EXPECT_FALSE(bank.Effect(1));
    EXPECT_TRUE(bank.Music("calm"));
    EXPECT_FALSE(bank.Music("storm"));
    const std::array<std::string_view, 2> music = {"calm", "storm"};
    // The 3 asks about ids 0, 1 and 2; effects come before music in the answer.
    EXPECT_THAT(bank.Missing(3, music),
                ElementsAre(HasSubstr("no recipe for effect 1"), HasSubstr("no recipe for music 'storm'")));
}

TEST_F(RecipeFolder, ReportsDuplicatesAndBadLinesWithTheirFiles) {
    Write("a.synth", "effect 4\nvoice\n  freq A4\n");
    Write("b.synth", "effect 5\nvoice\n  freq A4\n\neffect 4\nvoice\n  freq B4\neffect 6\nvoice\n  fre A4\n");
    const SoundBank bank = SoundBank::Load(folder_);
    const std::string a = (folder_ / "a.synth").string();
    const std::string b = (folder_ / "b.synth").string();
    EXPECT_THAT(bank.Errors(), ElementsAre(b + ":10: unknown keyword 'fre'",
                                           b + ":5: effect 4 is already defined at " + a + ":1"));
    EXPECT_TRUE(bank.Effect(4));
    EXPECT_TRUE(bank.Effect(5));
    EXPECT_FALSE(bank.Effect(6));
}

TEST_F(RecipeFolder, BakedClipsMatchTheSynthesisAndBadOnesAreIgnored) {
    Write("a.synth", "effect 3\nvoice\n  freq A4\nmusic calm\nbars 1\ntrack\n  seq A3 - - -\n");
    const SoundBank fresh = SoundBank::Load(folder_);
    const ClipPtr effect = fresh.Effect(3);  // synthesised: nothing is baked yet
    const ClipPtr music = fresh.Music("calm");
    std::string error;
    ASSERT_TRUE(fresh.Bake(folder_ / SoundBank::kBakedFolder, error)) << error;
    EXPECT_TRUE(std::filesystem::exists(folder_ / "baked" / "effect_3.wav"));

    const SoundBank baked = SoundBank::Load(folder_);
    EXPECT_EQ(baked.Effect(3)->samples, effect->samples);
    EXPECT_EQ(baked.Music("calm")->samples, music->samples);

    // Starts like a WAV file but holds no clip, so this load must fall back to synthesis and give
    // the same samples.
    std::ofstream(folder_ / "baked" / "effect_3.wav", std::ios::trunc) << "RIFF but not a clip";
    EXPECT_EQ(SoundBank::Load(folder_).Effect(3)->samples, effect->samples);
}

TEST_F(RecipeFolder, MusicIsKeptOnlyWhileHeld) {
    Write("a.synth", "music calm\nbars 1\ntrack\n  seq A3 - - -\n");
    const SoundBank bank = SoundBank::Load(folder_);
    ClipPtr playing = bank.Music("calm");
    EXPECT_EQ(bank.Music("calm"), playing);
    // Watches the clip without holding it. If the bank kept a strong reference of its own, the
    // clip would outlive the reset below.
    std::weak_ptr<const AudioClip> released = playing;
    playing.reset();
    EXPECT_TRUE(released.expired());
    EXPECT_TRUE(bank.Music("calm"));
}

// A missing folder gives one error and a bank that still answers queries.
TEST(SoundBank, ReportsAMissingFolder) {
    const SoundBank bank = SoundBank::Load("/nonexistent/duskhollow/audio");
    EXPECT_THAT(bank.Errors(), ElementsAre(HasSubstr("no such audio folder")));
    EXPECT_THAT(bank.Missing(1, {}), ElementsAre(HasSubstr("no recipe for effect 0")));
}

}  // namespace
}  // namespace engine
