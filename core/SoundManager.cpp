/*
 * Sends music and effects to one audio device and takes their clips from a sound bank on demand.
 * UseBank sizes the clip lists; while these are empty, playing by index does nothing. Each loaded
 * scene that has a music slot starts its track through PlayBG, and Start launches a routine that
 * applies the stored mute settings once they can be read.
 */
#include "core/SoundManager.h"

#include "core/BoxManager.h"
#include "engine/platform/Services.h"
#include "engine/scene/Singleton.h"

SoundManager* SoundManager::Instance() { return engine::SingletonInstance(instance, "SoundManager"); }

void SoundManager::Awake() {
    // Set before the early return below, so that both pointers are usable even on an object that
    // is not registered.
    engine::AudioDevice* device = engine::Services::audio ? engine::Services::audio : &silentDevice_;
    BGAudio = device;
    SFXAudio = device;
    if (!engine::RegisterPersistent(instance, this)) return;
    sceneLoadedListener_ =
        engine::World::Current().AddSceneLoadedListener([this](int sceneIndex) { OnSceneLoaded(sceneIndex); });
}

void SoundManager::Start() { StartRoutine(ApplyStoredSettings()); }

void SoundManager::OnDestroy() {
    // The id is still 0 when Awake returned early, and then there is no listener to remove.
    if (sceneLoadedListener_) engine::World::Current().RemoveSceneLoadedListener(sceneLoadedListener_);
}

void SoundManager::UseBank(std::shared_ptr<const engine::SoundBank> bank) {
    bank_ = std::move(bank);
    // Empty slots of fixed length replace the old lists, so clips of an earlier bank are not
    // played by index again.
    bgClips.assign(kSceneMusic.size(), nullptr);
    sfxClips.assign(kEffectCount, nullptr);
}

// Switching tracks lets the last one go, so its samples are freed once it stops.
const engine::ClipPtr& SoundManager::MusicClip(int index) {
    if (bank_) {
        for (int other = 0; other < static_cast<int>(bgClips.size()); ++other) {
            if (other != index) bgClips[other].reset();
        }
        // While the device is not audible the slot stays empty, and PlayBG passes that empty clip
        // on.
        if (!bgClips[index] && BGAudio->Audible()) bgClips[index] = bank_->Music(kSceneMusic[index]);
    }
    return bgClips[index];
}

const engine::ClipPtr& SoundManager::EffectClip(int index) {
    if (bank_ && !sfxClips[index] && SFXAudio->Audible()) sfxClips[index] = bank_->Effect(index);
    return sfxClips[index];
}

// The scene's music starts even while muted, so unmuting later finds it playing.
void SoundManager::OnSceneLoaded(int sceneIndex) {
    if (sceneIndex >= 0 && sceneIndex < static_cast<int>(bgClips.size())) PlayBG(sceneIndex);
}

engine::Routine SoundManager::ApplyStoredSettings() {
    std::optional<GameSetting> setting = BoxManager::Instance()->GetSetting();
    // The settings may not be readable yet, so the routine asks again every 0.1 seconds without
    // blocking the frame.
    while (!setting) {
        co_await engine::Seconds(kSettingRetrySeconds);
        setting = BoxManager::Instance()->GetSetting();
    }
    // Only a stored 0 mutes; with another value the device is left as it is.
    if (setting->BGM == 0) MuteBG(true);
    if (setting->SFX == 0) MuteSFX(true);
}

void SoundManager::PlayBG(int index) {
    if (index < 0 || index >= static_cast<int>(bgClips.size())) return;
    BGAudio->PlayMusic(MusicClip(index));
}

void SoundManager::PauseBG() { BGAudio->PauseMusic(); }

void SoundManager::ReplayBG() { BGAudio->ResumeMusic(); }

void SoundManager::PlaySFX(int index) {
    if (index < 0 || index >= static_cast<int>(sfxClips.size())) return;
    PlaySFX(EffectClip(index));
}

void SoundManager::PlaySFX(const engine::ClipPtr& clip) { SFXAudio->PlayEffect(clip); }

void SoundManager::StopSFX() { SFXAudio->StopEffects(); }

void SoundManager::MuteBG(bool onOff) { BGAudio->MuteMusic(onOff); }

void SoundManager::MuteSFX(bool onOff) { SFXAudio->MuteEffects(onOff); }
