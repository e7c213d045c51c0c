/*
 * Checks the pause, mute and drop rules of audio outputs. A recording subclass logs its hook calls
 * in order, so those tests compare exact sequences without sound or timing. The null device takes
 * similar calls to show it keeps state, and the mixer tests play clips through SDL and read back
 * position and voice count. The mixer advances on its own thread, so its tests poll or wait for a
 * position.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/NullAudioDevice.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// Fills a clip with one constant level. The frame count is truncated before it is multiplied by
// the channels, so the clip ends on a whole frame.
ClipPtr Tone(double seconds, int16_t level = 1000) {
    auto clip = std::make_shared<AudioClip>();
    clip->samples.assign(std::size_t(seconds * kAudioSampleRate) * kAudioChannels, level);
    return clip;
}

// Logs what the state rules ask of an output.
class RecordingDevice final : public AudioDevice {
public:
    std::vector<std::string> log;
    double MusicPosition() const override { return 0.0; }

protected:
    void StartMusic(const ClipPtr&) override { log.push_back(State("start")); }
    void HaltMusic() override { log.push_back("halt"); }
    void ApplyMusicState() override { log.push_back(State("music")); }
    void StartEffect(const ClipPtr&) override { log.push_back("effect"); }
    void HaltEffects() override { log.push_back("stop effects"); }
    void ApplyEffectsState() override {
        log.push_back(std::string("effects ") + (Paused() ? "paused" : "running") + (EffectsMuted() ? " muted" : ""));
    }

private:
    // Reads the flags while the hook runs, so the log also proves that the base class updates them
    // before calling it.
    std::string State(const char* what) const {
        return std::string(what) + (MusicRunning() ? " running" : " held") + (MusicMuted() ? " muted" : "");
    }
};

// Muting with no music loaded logs nothing, so the log opens with the start. The second PlayMusic
// halts the held track, then starts running although the first was paused.
TEST(AudioDevice, MusicKeepsItsMuteAcrossTracksAndRestartsUnpaused) {
    RecordingDevice device;
    const ClipPtr first = Tone(1.0);
    const ClipPtr second = Tone(2.0);
    device.MuteMusic(true);
    device.PlayMusic(first);
    EXPECT_TRUE(device.MusicRunning());
    device.PauseMusic();
    device.PlayMusic(second);
    device.MuteMusic(false);
    EXPECT_EQ(device.Music(), second.get());
    EXPECT_THAT(device.log, ElementsAre("start running muted", "music held muted", "halt", "start running muted",
                                        "music running"));
    device.StopMusic();
    EXPECT_EQ(device.Music(), nullptr);
    EXPECT_EQ(device.log.back(), "halt");
}

// The two pauses are independent: PauseAll and ResumeAll both log "music held" because the music's
// own pause is still set.
TEST(AudioDevice, ResumingTheDeviceLeavesMusicPausedByTheGamePaused) {
    RecordingDevice device;
    device.PlayMusic(Tone(1.0));
    device.PauseMusic();
    device.PauseAll();
    device.ResumeAll();
    EXPECT_TRUE(device.MusicPaused());
    EXPECT_FALSE(device.MusicRunning());
    device.ResumeMusic();
    EXPECT_TRUE(device.MusicRunning());
    EXPECT_THAT(device.log, ElementsAre("start running", "music held", "music held", "effects paused", "music held",
                                        "effects running", "music running"));
}

// Of four PlayEffect calls only the first reaches the hook; the others come while muted, while
// paused and with a null clip. With no music loaded, PauseAll logs the effects alone.
TEST(AudioDevice, EffectsAreDroppedWhileMutedOrPaused) {
    RecordingDevice device;
    const ClipPtr hit = Tone(0.1);
    device.PlayEffect(hit);
    device.MuteEffects(true);
    device.PlayEffect(hit);
    device.MuteEffects(false);
    device.PauseAll();
    device.PlayEffect(hit);
    device.ResumeAll();
    device.PlayEffect(nullptr);
    device.StopEffects();
    EXPECT_THAT(device.log, ElementsAre("effect", "effects running muted", "effects running", "effects paused",
                                        "effects running", "stop effects"));
}

TEST(NullAudioDevice, AcceptsEverythingAndKeepsTheState) {
    NullAudioDevice device;
    device.ResumeMusic();
    device.StopMusic();
    device.PlayMusic(nullptr);
    device.PlayMusic(Tone(0.5));
    device.MuteMusic(true);
    device.PlayEffect(Tone(0.1));
    device.MuteEffects(true);
    device.PauseAll();
    device.StopEffects();
    EXPECT_NE(device.Music(), nullptr);
    EXPECT_TRUE(device.MusicMuted());
    EXPECT_TRUE(device.EffectsMuted());
    EXPECT_TRUE(device.Paused());
    EXPECT_EQ(device.MusicPosition(), 0.0);
}

// The dummy driver consumes audio in real time on SDL's audio thread.
class MixerDevice : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before Open so that SDL picks this driver; the final 1 replaces a value
        // already in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        device_ = MixerAudioDevice::Open(error);
        ASSERT_TRUE(device_) << error;
    }

    // Polls every 5 ms for up to 3 seconds. The condition may run many times and may carry state
    // between calls.
    static bool Eventually(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    bool MusicAdvancesFrom(double position) {
        return Eventually([&] { return device_->MusicPosition() > position + 0.05; });
    }

    // Equality is exact, so the position must already be frozen when the pause call returns. The
    // wait is three times the 0.05 s that counts as progress.
    void ExpectMusicHolds() {
        const double held = device_->MusicPosition();
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        EXPECT_EQ(device_->MusicPosition(), held);
    }

    std::unique_ptr<MixerAudioDevice> device_;
};

TEST_F(MixerDevice, MutedMusicKeepsRunningAndPausedMusicHolds) {
    device_->PlayMusic(Tone(5.0));
    ASSERT_TRUE(MusicAdvancesFrom(0.0));
    device_->MuteMusic(true);
    EXPECT_TRUE(MusicAdvancesFrom(device_->MusicPosition()));
    device_->MuteMusic(false);
    device_->PauseMusic();
    ExpectMusicHolds();
    device_->ResumeMusic();
    EXPECT_TRUE(MusicAdvancesFrom(device_->MusicPosition()));
    device_->PauseAll();
    ExpectMusicHolds();
    device_->ResumeAll();
    EXPECT_TRUE(MusicAdvancesFrom(device_->MusicPosition()));
}

TEST_F(MixerDevice, MusicWrapsAroundItsLoop) {
    device_->PlayMusic(Tone(0.2));
    double highest = 0.0;
    // Looks for a reading past the middle of the 0.2 s loop followed by a lower one, for example
    // 0.15 and then 0.02.
    EXPECT_TRUE(Eventually([&] {
        const double at = device_->MusicPosition();
        const bool wrapped = highest > 0.1 && at < highest;
        highest = std::max(highest, at);
        return wrapped;
    }));
    EXPECT_EQ(device_->VoicesPlaying(), 1);
}

TEST_F(MixerDevice, EffectsOverlapAndStopTogether) {
    device_->PlayMusic(Tone(5.0));
    std::vector<ClipPtr> hits;
    // Separate clips are needed, since a burst of one clip takes a single voice. Three more than
    // the channels shows that the count stops at the limit.
    for (int i = 0; i < MixerAudioDevice::kEffectChannels + 3; ++i) hits.push_back(Tone(2.0));
    for (const ClipPtr& hit : hits) device_->PlayEffect(hit);
    EXPECT_EQ(device_->VoicesPlaying(), 1 + MixerAudioDevice::kEffectChannels);
    device_->StopEffects();
    EXPECT_EQ(device_->VoicesPlaying(), 1);
    device_->MuteEffects(true);
    device_->PlayEffect(Tone(2.0));
    EXPECT_EQ(device_->VoicesPlaying(), 1);
}

TEST_F(MixerDevice, ABurstOfOneClipPlaysOnce) {
    const ClipPtr hit = Tone(2.0);
    for (int i = 0; i < 5; ++i) device_->PlayEffect(hit);
    EXPECT_EQ(device_->VoicesPlaying(), 1);
}

}  // namespace
}  // namespace engine
