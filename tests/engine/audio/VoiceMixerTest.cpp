/*
 * Plays clips of known sample values on a VoiceMixer and compares the mixed output with sums
 * worked out by hand. Ramp builds the clips, Mixed asks for the next frames and so moves the
 * playing voices on, and Left reduces the stereo result to one value a frame.
 */
#include "engine/audio/VoiceMixer.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// A clip of `frames` stereo frames whose samples count up from `first`, so a mix
// shows which frame of which voice landed where.
AudioClip Ramp(int frames, int16_t first, int16_t step = 1) {
    AudioClip clip;
    for (int f = 0; f < frames; ++f) clip.samples.insert(clip.samples.end(), 2, int16_t(first + f * step));
    return clip;
}

std::vector<int16_t> Mixed(VoiceMixer& mixer, int frames) {
    // The buffer starts at 99, so a mix that added to it or left part of it unwritten would show.
    std::vector<int16_t> out(std::size_t(frames) * kAudioChannels, 99);
    mixer.Mix(out);
    return out;
}

std::vector<int16_t> Left(const std::vector<int16_t>& stereo) {
    std::vector<int16_t> left;
    for (std::size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i]);
    return left;
}

TEST(VoiceMixer, VoicesAddScaledByVolumeAndClipAtSixteenBits) {
    struct Case {
        const char* name;
        int16_t a;
        int16_t b;
        int volumeB;
        int16_t expected;
    };
    // At half volume 201 gives 100.5, which is cut to 100 and makes 1100 with the other voice.
    const Case cases[] = {
        {"sum", 1000, 2000, VoiceMixer::kFullVolume, 3000},
        {"half volume truncates", 1000, 201, 64, 1100},
        {"silent voice adds nothing", 1000, 30000, 0, 1000},
        {"loud sum clips high", 30000, 10000, VoiceMixer::kFullVolume, 32767},
        {"loud sum clips low", -30000, -10000, VoiceMixer::kFullVolume, -32768},
    };
    for (const Case& c : cases) {
        const AudioClip a = Ramp(4, c.a, 0);
        const AudioClip b = Ramp(4, c.b, 0);
        VoiceMixer mixer(2);
        mixer.Play(0, &a, false);
        mixer.Play(1, &b, false);
        mixer.SetVolume(1, c.volumeB);
        EXPECT_EQ(Mixed(mixer, 2), std::vector<int16_t>(4, c.expected)) << c.name;
    }
}

TEST(VoiceMixer, LoopsWrapOneShotsEndAndPausedVoicesHold) {
    const AudioClip music = Ramp(3, 10);
    const AudioClip hit = Ramp(2, 100);
    VoiceMixer mixer(2);
    mixer.Play(0, &music, true);
    mixer.Play(1, &hit, false);
    // The first two frames are 10+100 and 11+101; then the hit is over and the music goes on with
    // 12, 10, 11.
    EXPECT_EQ(Left(Mixed(mixer, 5)), (std::vector<int16_t>{110, 112, 12, 10, 11}));
    EXPECT_FALSE(mixer.Playing(1));
    EXPECT_EQ(mixer.PlayingCount(), 1);
    EXPECT_EQ(mixer.FramesPlayed(0), 5u);

    mixer.SetPaused(0, true);
    EXPECT_EQ(Left(Mixed(mixer, 2)), (std::vector<int16_t>{0, 0}));
    mixer.SetPaused(0, false);
    mixer.SetVolume(0, 0);  // muted music keeps its place moving
    Mixed(mixer, 2);
    mixer.SetVolume(0, VoiceMixer::kFullVolume);
    // The pause left the count at 5 and the muted mix took it to 7. Frame 7 of a 3-frame loop is
    // frame 1, which holds 11.
    EXPECT_EQ(Left(Mixed(mixer, 1)), (std::vector<int16_t>{11}));
    EXPECT_EQ(mixer.FramesPlayed(0), 8u);
}

// The clips hold 1, 2, 4 and 8, so each sum tells which of them sound: 14 is 2+4+8, and 13 is
// 1+4+8. Voices 0 to 2 are all in use, so the range includes its last number.
TEST(VoiceMixer, ABusySetGivesTheOldestVoiceAway) {
    const AudioClip first = Ramp(10, 1, 0);
    const AudioClip second = Ramp(10, 2, 0);
    const AudioClip third = Ramp(10, 4, 0);
    const AudioClip fourth = Ramp(10, 8, 0);
    VoiceMixer mixer(3);
    mixer.PlayOnFreeOrOldest(0, 2, &first);
    mixer.PlayOnFreeOrOldest(0, 2, &second);
    mixer.PlayOnFreeOrOldest(0, 2, &third);
    mixer.PlayOnFreeOrOldest(0, 2, &fourth);  // takes the voice of `first`
    EXPECT_EQ(Left(Mixed(mixer, 1)), (std::vector<int16_t>{14}));

    mixer.HaltClip(&second);
    EXPECT_EQ(mixer.PlayingCount(), 2);
    mixer.PlayOnFreeOrOldest(0, 2, &first);  // a free voice before the oldest
    EXPECT_EQ(Left(Mixed(mixer, 1)), (std::vector<int16_t>{13}));
    const AudioClip empty;
    // An empty clip has no frame to loop over, so the voice must not count as playing.
    mixer.Play(0, &empty, true);
    EXPECT_FALSE(mixer.Playing(0));
}

}  // namespace
}  // namespace engine
