#include "engine/audio/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {
namespace {

constexpr int kMusicChannel = 0;
constexpr int kFirstEffectChannel = 1;
constexpr int kEffectGroup = 1;
constexpr int kBufferFrames = 1024;
constexpr int kBytesPerFrame = kAudioChannels * int(sizeof(int16_t));

// Runs on the audio thread for every block mixed from the music channel.
void CountMusicBytes(int, void*, int length, void* counter) {
    static_cast<std::atomic<uint64_t>*>(counter)->fetch_add(uint64_t(length), std::memory_order_relaxed);
}

template <typename Each>
void ForEachEffectChannel(Each each) {
    for (int c = kFirstEffectChannel; c < kFirstEffectChannel + MixerAudioDevice::kEffectChannels; ++c) each(c);
}

}  // namespace

bool MixerAudioDevice::OpenOutput(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("audio subsystem: ") + SDL_GetError();
        return false;
    }
    // No allowed changes: SDL converts for the hardware, so clips always match the mixer.
    if (Mix_OpenAudioDevice(kAudioSampleRate, AUDIO_S16SYS, kAudioChannels, kBufferFrames, nullptr, 0) != 0) {
        error = std::string("mixer: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kFirstEffectChannel + kEffectChannels);
    Mix_ReserveChannels(kFirstEffectChannel);
    Mix_GroupChannels(kFirstEffectChannel, kFirstEffectChannel + kEffectChannels - 1, kEffectGroup);
    return true;
}

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(std::string& error) {
    if (!OpenOutput(error)) return nullptr;
    return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice());
}

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::OpenInBackground() {
    std::unique_ptr<MixerAudioDevice> device(new MixerAudioDevice());
    device->state_ = State::Opening;
    // An SDL thread, so SDL frees what it keeps per thread (its error text) when the thread ends.
    device->opener_ = SDL_CreateThread(
        [](void* data) {
            auto* raw = static_cast<MixerAudioDevice*>(data);
            if (!OpenOutput(raw->openError_)) raw->state_ = State::Failed;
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
    if (state_ == State::Open || !opener_ || !opened_.load(std::memory_order_acquire)) return;
    SDL_WaitThread(opener_, nullptr);
    opener_ = nullptr;
    if (state_ == State::Failed) {
        SDL_LogWarn(SDL_LOG_CATEGORY_AUDIO, "No sound: %s", openError_.c_str());
        return;
    }
    state_ = State::Open;
    if (CurrentMusic()) StartMusic(CurrentMusic());
    ApplyEffectsState();
}

bool MixerAudioDevice::IsOpen() { return state_ == State::Open; }

MixerAudioDevice::~MixerAudioDevice() {
    if (opener_) SDL_WaitThread(opener_, nullptr);
    if (state_ == State::Failed) return;
    Mix_HaltChannel(-1);
    for (auto& [clip, cached] : chunks_) Mix_FreeChunk(cached.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double MixerAudioDevice::MusicPosition() const {
    if (!Music() || Music()->FrameCount() == 0) return 0.0;
    const uint64_t frames = musicBytes_.load(std::memory_order_relaxed) / kBytesPerFrame;
    return double(frames % Music()->FrameCount()) / Music()->sampleRate;
}

void MixerAudioDevice::StartMusic(const ClipPtr& clip) {
    if (!IsOpen()) return;
    Mix_HaltChannel(kMusicChannel);
    // The last track's samples go once it no longer plays.
    if (musicChunk_ && musicChunk_ != clip.get()) {
        Mix_FreeChunk(chunks_[musicChunk_].chunk);
        chunks_.erase(musicChunk_);
    }
    musicChunk_ = clip.get();
    Mix_Chunk* chunk = ChunkOf(clip).chunk;
    musicBytes_ = 0;
    Mix_UnregisterAllEffects(kMusicChannel);
    Mix_RegisterEffect(kMusicChannel, CountMusicBytes, nullptr, &musicBytes_);
    Mix_Volume(kMusicChannel, MusicMuted() ? 0 : MIX_MAX_VOLUME);
    Mix_PlayChannel(kMusicChannel, chunk, -1);
    if (!MusicRunning()) Mix_Pause(kMusicChannel);
}

void MixerAudioDevice::HaltMusic() {
    if (IsOpen()) Mix_HaltChannel(kMusicChannel);
}

void MixerAudioDevice::ApplyMusicState() {
    if (!IsOpen()) return;
    Mix_Volume(kMusicChannel, MusicMuted() ? 0 : MIX_MAX_VOLUME);
    if (MusicRunning()) {
        Mix_Resume(kMusicChannel);
    } else {
        Mix_Pause(kMusicChannel);
    }
}

void MixerAudioDevice::StartEffect(const ClipPtr& clip) {
    if (!IsOpen()) return;
    CachedChunk& cached = ChunkOf(clip);
    const uint64_t now = SDL_GetTicks64();
    if (cached.startedAt && now - *cached.startedAt < kRetriggerMilliseconds) return;
    cached.startedAt = now;
    if (Mix_PlayChannel(-1, cached.chunk, 0) == -1) Mix_PlayChannel(Mix_GroupOldest(kEffectGroup), cached.chunk, 0);
}

void MixerAudioDevice::HaltEffects() {
    if (IsOpen()) Mix_HaltGroup(kEffectGroup);
}

void MixerAudioDevice::ApplyEffectsState() {
    if (!IsOpen()) return;
    const int volume = EffectsMuted() ? 0 : MIX_MAX_VOLUME;
    ForEachEffectChannel([&](int c) {
        Mix_Volume(c, volume);
        if (Paused()) {
            Mix_Pause(c);
        } else {
            Mix_Resume(c);
        }
    });
}

MixerAudioDevice::CachedChunk& MixerAudioDevice::ChunkOf(const ClipPtr& clip) {
    auto [it, inserted] = chunks_.try_emplace(clip.get());
    if (inserted) {
        // SDL only reads the samples; the chunk does not own them.
        auto* bytes = reinterpret_cast<Uint8*>(const_cast<int16_t*>(clip->samples.data()));
        it->second = CachedChunk{clip, Mix_QuickLoad_RAW(bytes, Uint32(clip->samples.size() * sizeof(int16_t)))};
    }
    return it->second;
}

}  // namespace engine
