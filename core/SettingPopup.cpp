#include "core/SettingPopup.h"

#include <string_view>

#include "core/BoxManager.h"
#include "core/Global.h"
#include "core/SoundManager.h"

namespace {

constexpr int kSizeCount = 3;

std::string_view OnOff(int on) { return on == 1 ? "ON" : "OFF"; }

std::string BgmLabel(int on) { return "배경음악 : " + std::string(OnOff(on)); }
std::string SoundLabel(int on) { return "효과음 : " + std::string(OnOff(on)); }
std::string VibrateLabel(int on) { return "진동 : " + std::string(OnOff(on)); }
std::string SkipDrawEffectLabel(int on) { return "뽑기 연출 생략 : " + std::string(OnOff(on)); }
std::string JoyPosLabel(int pos) { return pos == 0 ? "위치 : 고정" : "위치 : 자유"; }

bool IsJoySize(int size) { return size >= 0 && size < kSizeCount; }

std::string JoySizeLabel(int size) {
    constexpr std::string_view kNames[kSizeCount] = {"소", "중", "대"};
    return "크기 : " + std::string(kNames[size]);
}

int Opposite(int flag) { return flag == 1 ? 0 : 1; }

void Show(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

void SettingPopup::OnEnable() {
    const auto setting = BoxManager::Instance()->GetSetting();
    if (!setting) return;
    Show(bgmText, BgmLabel(setting->BGM));
    Show(soundText, SoundLabel(setting->SFX));
    Show(joyPosText, JoyPosLabel(setting->JoyStickPos));
    Show(vibText, VibrateLabel(setting->Vibrate));
    Show(skipdrawEfectText, SkipDrawEffectLabel(setting->SkipDrawEffect));
    if (IsJoySize(setting->JoyStickSize)) Show(joySizeText, JoySizeLabel(setting->JoyStickSize));
}

void SettingPopup::BGMOnOff() {
    const auto setting = BoxManager::Instance()->GetSetting();
    if (!setting) return;
    const int on = Opposite(setting->BGM);
    SoundManager::Instance()->MuteBG(on == 0);
    BoxManager::Instance()->BGMSetting(on);
    Show(bgmText, BgmLabel(on));
}

void SettingPopup::SoundOnOff() {
    const auto setting = BoxManager::Instance()->GetSetting();
    if (!setting) return;
    const int on = Opposite(setting->SFX);
    SoundManager::Instance()->MuteSFX(on == 0);
    BoxManager::Instance()->SFXSetting(on);
    Show(soundText, SoundLabel(on));
}

void SettingPopup::VibrateOnOff() {
    const auto setting = BoxManager::Instance()->GetSetting();
    if (!setting) return;
    const int on = Opposite(setting->Vibrate);
    BoxManager::Instance()->VibrateOnOff(on);
    Global::Vibrate = on;
    Show(vibText, VibrateLabel(on));
}

void SettingPopup::SkipDrawEffectOnOff() {
    const auto setting = BoxManager::Instance()->GetSetting();
    if (!setting) return;
    const int on = Opposite(setting->SkipDrawEffect);
    BoxManager::Instance()->SkipDrawEffectOnOff(on);
    Global::SkipDrawEffect = on;
    Show(skipdrawEfectText, SkipDrawEffectLabel(on));
}

void SettingPopup::JoystickPosSetting() {
    const auto setting = BoxManager::Instance()->GetSetting();
    if (!setting) return;
    const int pos = setting->JoyStickPos == 1 ? 0 : 1;
    BoxManager::Instance()->JoyPosSetting(pos);
    Global::fixedJoystickPos = pos;
    Show(joyPosText, JoyPosLabel(pos));
}

// A size outside the three known ones (a damaged save) starts the cycle again at
// the smallest, so the button always leads back to a valid size.
void SettingPopup::JoystickSizeSetting() {
    const auto setting = BoxManager::Instance()->GetSetting();
    if (!setting) return;
    const int size = IsJoySize(setting->JoyStickSize) ? (setting->JoyStickSize + 1) % kSizeCount : 0;
    Global::JoystickSize = size;
    BoxManager::Instance()->JoySizeSetting(size);
    Show(joySizeText, JoySizeLabel(size));
    if (joyStickController) joyStickController->SettingJoy();
}

void SettingPopup::OpenJoySetting(bool Open) {
    if (joystickSettingPopup) joystickSettingPopup->SetActive(Open);
    if (joyStickController) joyStickController->gameObject()->SetActive(Open);
}
