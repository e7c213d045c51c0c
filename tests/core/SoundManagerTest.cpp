/*
 * Checks background music and sound effects at two levels. The fixture tests put one SoundManager
 * into a bare world and read what a recording device was told to do, while the last two tests
 * launch the whole game through a harness. Both levels share the global audio service pointer,
 * which is set before the manager exists and cleared at the end so that a later test does not
 * reach a dead device.
 */
#include <gtest/gtest.h>

#include "core/BoxManager.h"
#include "core/SoundManager.h"
#include "engine/platform/Services.h"
#include "tests/core/RecordingAudioDevice.h"
#include "tests/lobby/LobbyTestSupport.h"

namespace {

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Services::audio = &device;
        // Scenes 0 to 2 match the three music clips by index, while 5 has no clip and stands for a
        // scene without music. The builders are empty because loading the scene is all that
        // matters here.
        for (int scene : {0, 1, 2, 5}) world.RegisterScene(scene, [] {});
        sound = world.CreateObject("SoundManager")->AddComponent<SoundManager>();
        // Distinct clips let a test tell by pointer comparison which track or effect reached the
        // device.
        sound->bgClips = DistinctClips(3);
        sound->sfxClips = DistinctClips(SoundManager::kEffectCount);
    }
    void TearDown() override { engine::Services::audio = nullptr; }

    RecordingAudioDevice device;
    engine::World world;
    SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, MutingTheMusicNeitherRestartsNorStopsIt) {
    sound->PlayBG(1);
    sound->MuteBG(true);
    EXPECT_TRUE(device.MusicRunning());
    sound->MuteBG(false);
    // The one start comes from PlayBG(1). Muting by stopping and playing again would give two
    // starts or a halt.
    EXPECT_EQ(device.musicStarts, 1);
    EXPECT_EQ(device.musicHalts, 0);
    EXPECT_EQ(device.Music(), sound->bgClips[1].get());
    EXPECT_TRUE(device.MusicRunning());
    EXPECT_FALSE(device.MusicMuted());
}

TEST_F(SoundManagerTest, MusicFollowsTheLoadedSceneAlsoWhileMuted) {
    sound->MuteBG(true);
    world.LoadSceneImmediately(2);
    EXPECT_EQ(device.Music(), sound->bgClips[2].get());
    EXPECT_TRUE(device.MusicMuted());
    world.LoadScene(1);
    // LoadScene gets a frame to take effect, unlike LoadSceneImmediately above, which is checked
    // straight away.
    world.Frame(1.0f / 60);
    EXPECT_EQ(device.Music(), sound->bgClips[1].get());
    world.LoadSceneImmediately(5);  // a scene without music keeps the last track
    EXPECT_EQ(device.Music(), sound->bgClips[1].get());
    EXPECT_TRUE(sound->gameObject()->isPersistent());
}

TEST_F(SoundManagerTest, ASecondCopyDestroysItselfAndDoesNotPlayTheSceneMusicAgain) {
    world.CreateObject("SoundManager")->AddComponent<SoundManager>();
    world.Frame(1.0f / 60);
    EXPECT_EQ(world.FindObjectsOfType<SoundManager>().size(), 1u);
    EXPECT_EQ(SoundManager::Instance(), sound);
    world.LoadSceneImmediately(0);
    // Loading scene 0 accounts for the single start. A duplicate that still reacted to scene loads
    // would start the track a second time.
    EXPECT_EQ(device.musicStarts, 1);
}

TEST_F(SoundManagerTest, EffectsPlayByIdOverlapAndStaySilentWhileMuted) {
    sound->PlaySFX(42);
    sound->PlaySFX(0);
    // Valid ids run from 0 to kEffectCount - 1, so this is the first one out of range and must
    // leave no entry on the device.
    sound->PlaySFX(SoundManager::kEffectCount);  // no such effect
    sound->MuteSFX(true);
    sound->PlaySFX(1);
    // Effect 1 was dropped while muted, not held back, so unmuting does not bring it into the
    // expected list.
    sound->MuteSFX(false);
    sound->PlaySFX(sound->sfxClips[7]);
    EXPECT_EQ(device.effects, (std::vector<const engine::AudioClip*>{
                                  sound->sfxClips[42].get(), sound->sfxClips[0].get(), sound->sfxClips[7].get()}));
}

TEST_F(SoundManagerTest, PauseAndReplayHoldAndResumeTheSameTrack) {
    sound->PlayBG(0);
    sound->PauseBG();
    EXPECT_FALSE(device.MusicRunning());
    sound->ReplayBG();
    EXPECT_TRUE(device.MusicRunning());
    // Still one start after the replay, so the track was resumed and not begun again.
    EXPECT_EQ(device.musicStarts, 1);
}

TEST(SoundManagerInGame, MakesClipsAsTheyPlayKeepsOnlyTheSceneMusicAndAppliesStoredMutes) {
    RecordingAudioDevice device;
    engine::Services::audio = &device;
    GameHarness harness;
    ASSERT_TRUE(harness.Launch()) << harness.error;
    SoundManager* sound = SoundManager::Instance();
    ASSERT_EQ(sound->sfxClips.size(), size_t(SoundManager::kEffectCount));
    // Clip slots have their full size from launch but are filled on demand: the title's track 0
    // exists, track 1 does not, and effect 7 appears once it is played.
    EXPECT_TRUE(sound->bgClips[0]);
    EXPECT_FALSE(sound->bgClips[1]);
    EXPECT_FALSE(sound->sfxClips[7]);
    sound->PlaySFX(7);
    EXPECT_TRUE(sound->sfxClips[7]);
    EXPECT_EQ(sound->BGAudio->Music(), sound->bgClips[0].get());
    harness.Frames(10);
    EXPECT_FALSE(sound->BGAudio->MusicMuted());
    BoxManager::Instance()->BGMSetting(0);
    BoxManager::Instance()->SFXSetting(0);
    harness.Shutdown();

    // With the globals back at their defaults, the mutes seen after the second launch can come
    // only from the stored settings.
    Global::ResetToDefaults();
    ASSERT_TRUE(LaunchIntoLobby(harness));
    // Fetched again because the earlier pointer belongs to the run that was shut down.
    sound = SoundManager::Instance();
    EXPECT_EQ(sound->BGAudio->Music(), sound->bgClips[1].get());
    // Moving on to the lobby made track 1 and let go of track 0.
    EXPECT_FALSE(sound->bgClips[0]);
    EXPECT_TRUE(sound->BGAudio->MusicMuted());
    EXPECT_TRUE(sound->SFXAudio->EffectsMuted());
    harness.Shutdown();
    engine::Services::audio = nullptr;
}

// No audio device is installed here, so neither the lobby's music nor an explicit effect may cost
// the making of a clip.
TEST(SoundManagerInGame, ASilentRunMakesNoClips) {
    GameHarness harness;
    ASSERT_TRUE(LaunchIntoLobby(harness));
    SoundManager* sound = SoundManager::Instance();
    sound->PlaySFX(7);
    for (const auto& clip : sound->bgClips) EXPECT_FALSE(clip);
    for (const auto& clip : sound->sfxClips) EXPECT_FALSE(clip);
}

}  // namespace
