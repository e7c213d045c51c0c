#include "core/SoundManager.h"

#include "core/BoxManager.h"
#include "engine/platform/Services.h"
#include "engine/scene/Singleton.h"

SoundManager* SoundManager::Instance() { return engine::SingletonInstance(instance, "SoundManager"); }

void SoundManager::Awake() {
    engine::AudioDevice* device = engine::Services::audio ? engine::Services::audio : &silentDevice_;
    BGAudio = device;
    SFXAudio = device;
    if (!engine::RegisterPersistent(instance, this)) return;
    sceneLoadedListener_ =
        engine::World::Current().AddSceneLoadedListener([this](int sceneIndex) { OnSceneLoaded(sceneIndex); });
}

void SoundManager::Start() { StartRoutine(ApplyStoredSettings()); }

void SoundManager::OnDestroy() {
    if (sceneLoadedListener_) engine::World::Current().RemoveSceneLoadedListener(sceneLoadedListener_);
}

void SoundManager::LoadClips(const engine::SoundBank& bank) {
    bgClips.clear();
    for (std::string_view name : kSceneMusic) bgClips.push_back(bank.Music(name));
    sfxClips.clear();
    for (int id = 0; id < kEffectCount; ++id) sfxClips.push_back(bank.Effect(id));
}

// The scene's music starts even while muted, so unmuting later finds it playing.
void SoundManager::OnSceneLoaded(int sceneIndex) {
    if (sceneIndex >= 0 && sceneIndex < static_cast<int>(bgClips.size())) PlayBG(sceneIndex);
}

engine::Routine SoundManager::ApplyStoredSettings() {
    std::optional<GameSetting> setting = BoxManager::Instance()->GetSetting();
    while (!setting) {
        co_await engine::Seconds(kSettingRetrySeconds);
        setting = BoxManager::Instance()->GetSetting();
    }
    if (setting->BGM == 0) MuteBG(true);
    if (setting->SFX == 0) MuteSFX(true);
}

void SoundManager::PlayBG(int index) {
    if (index < 0 || index >= static_cast<int>(bgClips.size())) return;
    BGAudio->PlayMusic(bgClips[index]);
}

void SoundManager::PauseBG() { BGAudio->PauseMusic(); }

void SoundManager::ReplayBG() { BGAudio->ResumeMusic(); }

void SoundManager::PlaySFX(int index) {
    if (index < 0 || index >= static_cast<int>(sfxClips.size())) return;
    PlaySFX(sfxClips[index]);
}

void SoundManager::PlaySFX(const engine::ClipPtr& clip) { SFXAudio->PlayEffect(clip); }

void SoundManager::StopSFX() { SFXAudio->StopEffects(); }

void SoundManager::MuteBG(bool onOff) { BGAudio->MuteMusic(onOff); }

void SoundManager::MuteSFX(bool onOff) { SFXAudio->MuteEffects(onOff); }
