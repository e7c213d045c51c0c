#pragma once
// The persistent audio service: one looping music source whose track follows the
// loaded scene, and one effect source that plays effects by id.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SoundBank.h"
#include "engine/scene/GameObject.h"

class SoundManager : public engine::Behaviour {
public:
    static constexpr float kSettingRetrySeconds = 0.1f;
    static constexpr int kEffectCount = 44;
    // Music of scene 0 title, 1 lobby, 2 battle.
    static constexpr std::array<std::string_view, 3> kSceneMusic{"title", "lobby", "battle"};

    // Both sources are the platform's device, or a silent one when the run has none.
    engine::AudioDevice* BGAudio = nullptr;
    engine::AudioDevice* SFXAudio = nullptr;
    // By scene and by effect id; an empty entry is made from the bank when it is first
    // played on a device that can be heard. Only the playing music is kept.
    std::vector<engine::ClipPtr> bgClips;
    std::vector<engine::ClipPtr> sfxClips;

    static SoundManager* Instance();

    void UseBank(std::shared_ptr<const engine::SoundBank> bank);

    void PlayBG(int index);
    void PauseBG();
    void ReplayBG();
    void PlaySFX(int index);
    void PlaySFX(const engine::ClipPtr& clip);
    void StopSFX();
    // Muted music keeps running, so unmuting goes on where it would be.
    void MuteBG(bool onOff);
    void MuteSFX(bool onOff);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine ApplyStoredSettings();
    const engine::ClipPtr& MusicClip(int index);
    const engine::ClipPtr& EffectClip(int index);
    void OnSceneLoaded(int sceneIndex);

    engine::NullAudioDevice silentDevice_;
    std::shared_ptr<const engine::SoundBank> bank_;
    uint64_t sceneLoadedListener_ = 0;
    inline static engine::Ref<SoundManager> instance;
};
