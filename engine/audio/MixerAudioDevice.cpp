/*
 * Plays the device's music and effects through SDL, whose audio thread calls Feed to pull mixed
 * samples. The main thread changes voices under OutputLock, while the music position travels back
 * through an atomic counter. Opening happens either directly or on a worker thread that Poll later
 * joins. Until the state is Open the hooks do nothing, and Poll then replays the music, mute and
 * pause state kept by the base class.
 */
#include "engine/audio/MixerAudioDevice.h"

#include <SDL.h>

#include <span>

namespace engine {
namespace {

constexpr int kMusicChannel = 0;
constexpr int kFirstEffectChannel = 1;
constexpr int kLastEffectChannel = kFirstEffectChannel + MixerAudioDevice::kEffectChannels - 1;
constexpr int kBufferFrames = 1024;

// Keeps SDL's audio thread out of the voices while the main thread changes them.
class OutputLock {
public:
    explicit OutputLock(SDL_AudioDeviceID output) : output_(output) { SDL_LockAudioDevice(output_); }
    ~OutputLock() { SDL_UnlockAudioDevice(output_); }
    OutputLock(const OutputLock&) = delete;
    OutputLock& operator=(const OutputLock&) = delete;

private:
    SDL_AudioDeviceID output_;
};

template <typename Each>
void ForEachEffectChannel(Each each) {
    for (int c = kFirstEffectChannel; c <= kLastEffectChannel; ++c) each(c);
}

// Muting only sets the volume to zero, so the voice is not paused and its position keeps moving.
int VolumeFor(bool muted) { return muted ? 0 : VoiceMixer::kFullVolume; }

}  // namespace

bool MixerAudioDevice::OpenOutput(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("audio subsystem: ") + SDL_GetError();
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kAudioSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kAudioChannels;
    wanted.samples = kBufferFrames;
    wanted.callback = Feed;
    wanted.userdata = this;
    // No allowed changes: SDL converts for the hardware, so clips always match the mix.
    output_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    // SDL reports failure as id 0. The subsystem is released here because the destructor skips all
    // closing for a failed device.
    if (output_ == 0) {
        error = std::string("audio output: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL opens devices paused; Feed is first called after this.
    SDL_PauseAudioDevice(output_, 0);
    return true;
}

void MixerAudioDevice::Feed(void* device, std::uint8_t* stream, int length) {
    auto* self = static_cast<MixerAudioDevice*>(device);
    // SDL gives the length in bytes while the mixer takes single samples: 4096 bytes are 2048
    // samples, or 1024 stereo frames.
    self->mixer_.Mix({reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(length) / sizeof(std::int16_t)});
    self->musicFrames_.store(self->mixer_.FramesPlayed(kMusicChannel), std::memory_order_relaxed);
}

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(std::string& error) {
    std::unique_ptr<MixerAudioDevice> device(new MixerAudioDevice());
    if (device->OpenOutput(error)) return device;
    // Must be set before the device is destroyed on return, or the destructor would close an
    // output that never opened.
    device->state_ = State::Failed;
    return nullptr;
}

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::OpenInBackground() {
    std::unique_ptr<MixerAudioDevice> device(new MixerAudioDevice());
    device->state_ = State::Opening;
    // An SDL thread, so SDL frees what it keeps per thread (its error text) when the thread ends.
    device->opener_ = SDL_CreateThread(
        [](void* data) {
            auto* raw = static_cast<MixerAudioDevice*>(data);
            if (!raw->OpenOutput(raw->openError_)) raw->state_ = State::Failed;
            // Stored last with release order, so once Poll reads true with acquire it also sees
            // the worker's output id, state and error text.
            raw->opened_.store(true, std::memory_order_release);
            return 0;
        },
        "audio open", device.get());
    if (!device->opener_) {
        device->openError_ = std::string("audio thread: ") + SDL_GetError();
        device->state_ = State::Failed;
    }
    return device;
}

void MixerAudioDevice::Poll() {
    // After a failed thread start there is no opener, so this returns each time and the device
    // stays silent.
    if (state_ == State::Open || !opener_ || !opened_.load(std::memory_order_acquire)) return;
    SDL_WaitThread(opener_, nullptr);
    opener_ = nullptr;
    if (state_ == State::Failed) {
        SDL_LogWarn(SDL_LOG_CATEGORY_AUDIO, "No sound: %s", openError_.c_str());
        return;
    }
    // Has to precede the calls below, which return early unless the state is Open.
    state_ = State::Open;
    if (CurrentMusic()) StartMusic(CurrentMusic());
    ApplyEffectsState();
}

bool MixerAudioDevice::IsOpen() { return state_ == State::Open; }

MixerAudioDevice::~MixerAudioDevice() {
    // The worker writes into this object, so it must finish first; only then is the state final.
    // An output that opened but was never polled is still closed below.
    if (opener_) SDL_WaitThread(opener_, nullptr);
    if (state_ == State::Failed) return;
    // Closing stops the audio thread before the voices and clips go.
    SDL_CloseAudioDevice(output_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double MixerAudioDevice::MusicPosition() const {
    // An empty clip would make the modulo below divide by zero.
    if (!Music() || Music()->FrameCount() == 0) return 0.0;
    const uint64_t frames = musicFrames_.load(std::memory_order_relaxed);
    // The counter runs on across loops: 110250 frames of a 44100-frame clip leave 22050, which is
    // 0.5 s at 44.1 kHz.
    return double(frames % Music()->FrameCount()) / Music()->sampleRate;
}

int MixerAudioDevice::VoicesPlaying() {
    if (!IsOpen()) return 0;
    OutputLock lock(output_);
    return mixer_.PlayingCount();
}

void MixerAudioDevice::StartMusic(const ClipPtr& clip) {
    if (!IsOpen()) return;
    OutputLock lock(output_);
    // The last track's samples go once nothing plays them.
    if (musicClip_ && musicClip_ != clip.get()) {
        // Voices must let go of the clip before erase, which may free the samples they point into.
        // Replaying the same clip skips both steps.
        mixer_.HaltClip(musicClip_);
        clips_.erase(musicClip_);
    }
    musicClip_ = clip.get();
    Cache(clip);
    // Keeps MusicPosition from reporting the old track's count until the next Feed.
    musicFrames_ = 0;
    // Volume and pause are set before Play so the voice begins in the right state.
    mixer_.SetVolume(kMusicChannel, VolumeFor(MusicMuted()));
    mixer_.SetPaused(kMusicChannel, !MusicRunning());
    mixer_.Play(kMusicChannel, clip.get(), true);
}

void MixerAudioDevice::HaltMusic() {
    if (!IsOpen()) return;
    OutputLock lock(output_);
    mixer_.Halt(kMusicChannel);
}

void MixerAudioDevice::ApplyMusicState() {
    if (!IsOpen()) return;
    OutputLock lock(output_);
    mixer_.SetVolume(kMusicChannel, VolumeFor(MusicMuted()));
    mixer_.SetPaused(kMusicChannel, !MusicRunning());
}

void MixerAudioDevice::StartEffect(const ClipPtr& clip) {
    if (!IsOpen()) return;
    CachedClip& cached = Cache(clip);
    const uint64_t now = SDL_GetTicks64();
    // Only starts that go through update the time, so requests every 10 ms play at 0, 30 and 60 ms
    // instead of being held off for good.
    if (cached.startedAt && now - *cached.startedAt < kRetriggerMilliseconds) return;
    cached.startedAt = now;
    OutputLock lock(output_);
    mixer_.PlayOnFreeOrOldest(kFirstEffectChannel, kLastEffectChannel, clip.get());
}

void MixerAudioDevice::HaltEffects() {
    if (!IsOpen()) return;
    OutputLock lock(output_);
    ForEachEffectChannel([&](int c) { mixer_.Halt(c); });
}

void MixerAudioDevice::ApplyEffectsState() {
    if (!IsOpen()) return;
    OutputLock lock(output_);
    ForEachEffectChannel([&](int c) {
        mixer_.SetVolume(c, VolumeFor(EffectsMuted()));
        // Effects follow only the device-wide pause; PauseMusic leaves them running.
        mixer_.SetPaused(c, Paused());
    });
}

MixerAudioDevice::CachedClip& MixerAudioDevice::Cache(const ClipPtr& clip) {
    auto [it, inserted] = clips_.try_emplace(clip.get());
    // Holding the pointer also keeps the clip's address from being reused by another clip while it
    // serves as the key.
    if (inserted) it->second.clip = clip;
    return it->second;
}

}  // namespace engine
