#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;
struct SDL_Thread;

namespace engine {

// SDL2_mixer output at 44.1 kHz, 16-bit stereo; one such device at a time. Music loops on a
// reserved channel so that pausing and muting keep its position exactly; effects share the
// other channels, the oldest giving way when all are busy.
class MixerAudioDevice final : public AudioDevice {
public:
    static constexpr int kEffectChannels = 16;
    // The same clip started again this soon is dropped: a burst of identical hits would only
    // stack up into one loud, clipped sound.
    static constexpr uint64_t kRetriggerMilliseconds = 30;

    // Opens the audio subsystem and the mixer; null with the reason in `error` on failure.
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
    static bool OpenOutput(std::string& error);
    bool IsOpen();

    // Chunks point into the clip's samples, so the cache keeps each clip alive.
    struct CachedChunk {
        ClipPtr clip;
        Mix_Chunk* chunk = nullptr;
        std::optional<uint64_t> startedAt{};
    };

    CachedChunk& ChunkOf(const ClipPtr& clip);

    std::unordered_map<const AudioClip*, CachedChunk> chunks_;
    std::atomic<uint64_t> musicBytes_{0};
    std::atomic<State> state_{State::Open};
    std::atomic<bool> opened_{false};  // set by the worker when it is done
    std::string openError_;
    SDL_Thread* opener_ = nullptr;
    const AudioClip* musicChunk_ = nullptr;
};

}  // namespace engine
