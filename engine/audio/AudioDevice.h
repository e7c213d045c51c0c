#pragma once
#include "engine/audio/AudioClip.h"

namespace engine {

// A music source that loops one clip and an effect source of overlapping one-shots.
// The state rules live here; implementations mirror the state onto their output.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Starts the clip from its beginning, looping; unpauses the music but keeps its mute.
    void PlayMusic(ClipPtr clip);
    void PauseMusic();
    void ResumeMusic();
    void StopMusic();
    // Muted music keeps running silently, so unmuting continues where it would be.
    void MuteMusic(bool muted);

    // Ignored while effects are muted or the device is paused.
    void PlayEffect(ClipPtr clip);
    void StopEffects();
    void MuteEffects(bool muted);

    // Focus loss: everything holds still; resuming leaves music paused by PauseMusic paused.
    void PauseAll();
    void ResumeAll();

    const AudioClip* Music() const { return music_.get(); }
    bool MusicPaused() const { return musicPaused_; }
    bool MusicMuted() const { return musicMuted_; }
    bool EffectsMuted() const { return effectsMuted_; }
    bool Paused() const { return paused_; }
    bool MusicRunning() const { return music_ && !musicPaused_ && !paused_; }

    // Seconds into the current loop of the music.
    virtual double MusicPosition() const = 0;
    // False for a device that makes no sound, so callers need not make clips for it.
    virtual bool Audible() const { return true; }

protected:
    const ClipPtr& CurrentMusic() const { return music_; }
    // Begins the clip in the current pause and mute state.
    virtual void StartMusic(const ClipPtr& clip) = 0;
    virtual void HaltMusic() = 0;
    virtual void ApplyMusicState() = 0;
    virtual void StartEffect(const ClipPtr& clip) = 0;
    virtual void HaltEffects() = 0;
    virtual void ApplyEffectsState() = 0;

private:
    ClipPtr music_;
    bool musicPaused_ = false;
    bool musicMuted_ = false;
    bool effectsMuted_ = false;
    bool paused_ = false;
};

}  // namespace engine
