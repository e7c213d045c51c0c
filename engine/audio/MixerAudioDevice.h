#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/VoiceMixer.h"

struct SDL_Thread;

namespace engine {

// SDL audio output at 44.1 kHz, 16-bit stereo, mixed by a VoiceMixer; one such device at a
// time. Music loops on a voice of its own so that pausing and muting keep its position
// exactly; effects share the other voices, the oldest giving way when all are busy.
class MixerAudioDevice final : public AudioDevice {
public:
    static constexpr int kEffectChannels = 16;
    // The same clip started again this soon is dropped: a burst of identical hits would only
    // stack up into one loud, clipped sound.
    static constexpr uint64_t kRetriggerMilliseconds = 30;

    // Opens the audio subsystem and the output; null with the reason in `error` on failure.
    static std::unique_ptr<MixerAudioDevice> Open(std::string& error);
    // Returns at once and opens the output on a worker thread, which may take a while
    // (drivers are tried one by one). Until Poll finds it open the device keeps its
    // state and plays nothing; then the music picks up from that state. A device that
    // could not open stays silent. The caller must not start or stop SDL subsystems
    // before the first Poll that reports the opening finished.
    static std::unique_ptr<MixerAudioDevice> OpenInBackground();
    ~MixerAudioDevice() override;

    // Main thread, once a frame: completes a background opening.
    void Poll();
    bool Audible() const override { return state_ != State::Failed; }

    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    double MusicPosition() const override;
    // Voices sounding now, the music's included.
    int VoicesPlaying();

protected:
    void StartMusic(const ClipPtr& clip) override;
    void HaltMusic() override;
    void ApplyMusicState() override;
    void StartEffect(const ClipPtr& clip) override;
    void HaltEffects() override;
    void ApplyEffectsState() override;

private:
    enum class State : std::uint8_t { Opening, Open, Failed };

    MixerAudioDevice() = default;
    bool OpenOutput(std::string& error);
    // SDL's audio thread: the next block of output.
    static void Feed(void* device, std::uint8_t* stream, int length);
    bool IsOpen();

    // Voices point into the clips' samples, so the cache keeps each clip alive.
    struct CachedClip {
        ClipPtr clip;
        std::optional<uint64_t> startedAt{};
    };

    CachedClip& Cache(const ClipPtr& clip);

    std::unordered_map<const AudioClip*, CachedClip> clips_;
    VoiceMixer mixer_{1 + kEffectChannels};
    std::uint32_t output_ = 0;  // SDL's audio device id
    std::atomic<uint64_t> musicFrames_{0};
    std::atomic<State> state_{State::Open};
    std::atomic<bool> opened_{false};  // set by the worker when it is done
    std::string openError_;
    SDL_Thread* opener_ = nullptr;
    const AudioClip* musicClip_ = nullptr;
};

}  // namespace engine
