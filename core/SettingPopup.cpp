/*
 * Shows the saved settings and changes one per button press. Each handler reads the save, works
 * out the wanted value, writes it and reads it back; the value found then goes to the sound
 * manager or the Global mirror and into the label. Save, running game and popup thus stay in step
 * even when a write fails. Without a settings row the handlers do nothing.
 */
#include "core/SettingPopup.h"

#include <string_view>

#include "core/BoxManager.h"
#include "core/Global.h"
#include "core/SoundManager.h"

namespace {

constexpr int kSizeCount = 3;

// Only 1 counts as on, the same test Opposite uses, so label and toggle agree on odd values too.
std::string_view OnOff(int on) { return on == 1 ? "ON" : "OFF"; }

std::string BgmLabel(int on) { return "배경음악 : " + std::string(OnOff(on)); }
std::string SoundLabel(int on) { return "효과음 : " + std::string(OnOff(on)); }
std::string VibrateLabel(int on) { return "진동 : " + std::string(OnOff(on)); }
std::string SkipDrawEffectLabel(int on) { return "뽑기 연출 생략 : " + std::string(OnOff(on)); }
std::string JoyPosLabel(int pos) { return pos == 0 ? "위치 : 고정" : "위치 : 자유"; }

bool IsJoySize(int size) { return size >= 0 && size < kSizeCount; }

// The size indexes the name table unchecked, so callers must test it with IsJoySize first.
std::string JoySizeLabel(int size) {
    constexpr std::string_view kNames[kSizeCount] = {"소", "중", "대"};
    return "크기 : " + std::string(kNames[size]);
}

// 1 gives 0 and anything else gives 1, so a value outside the pair returns to it with one press.
int Opposite(int flag) { return flag == 1 ? 0 : 1; }

// A label that is not set is skipped, so a popup without it still changes the setting.
void Show(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

// What the save holds after a write: a write the disk refused leaves the old value,
// which the popup then shows and applies, so that the next press tries again.
int StoredAfterWrite(int GameSetting::*field, int wanted) {
    // The member pointer picks the column, so one helper serves all settings. If the row cannot be
    // read back, the wanted value stands in for it.
    const auto stored = BoxManager::Instance()->GetSetting();
    return stored ? (*stored).*field : wanted;
}

}  // namespace

// Fills the labels from the save each time the popup opens; nothing is applied to the game here.
void SettingPopup::OnEnable() {
    const auto setting = BoxManager::Instance()->GetSetting();
    if (!setting) return;
    Show(bgmText, BgmLabel(setting->BGM));
    Show(soundText, SoundLabel(setting->SFX));
    Show(joyPosText, JoyPosLabel(setting->JoyStickPos));
    Show(vibText, VibrateLabel(setting->Vibrate));
    Show(skipdrawEfectText, SkipDrawEffectLabel(setting->SkipDrawEffect));
    // A size without a name leaves the label as it was, since JoySizeLabel would read past its
    // table.
    if (IsJoySize(setting->JoyStickSize)) Show(joySizeText, JoySizeLabel(setting->JoyStickSize));
}

void SettingPopup::BGMOnOff() {
    const auto setting = BoxManager::Instance()->GetSetting();
    if (!setting) return;
    const int wanted = Opposite(setting->BGM);
    BoxManager::Instance()->BGMSetting(wanted);
    const int on = StoredAfterWrite(&GameSetting::BGM, wanted);
    // The sound manager takes "mute", the save holds "on", hence the comparison with 0.
    SoundManager::Instance()->MuteBG(on == 0);
    Show(bgmText, BgmLabel(on));
}

void SettingPopup::SoundOnOff() {
    const auto setting = BoxManager::Instance()->GetSetting();
    if (!setting) return;
    const int wanted = Opposite(setting->SFX);
    BoxManager::Instance()->SFXSetting(wanted);
    const int on = StoredAfterWrite(&GameSetting::SFX, wanted);
    SoundManager::Instance()->MuteSFX(on == 0);
    Show(soundText, SoundLabel(on));
}

void SettingPopup::VibrateOnOff() {
    const auto setting = BoxManager::Instance()->GetSetting();
    if (!setting) return;
    const int wanted = Opposite(setting->Vibrate);
    BoxManager::Instance()->VibrateOnOff(wanted);
    const int on = StoredAfterWrite(&GameSetting::Vibrate, wanted);
    // The mirror gets the value read back, not the wanted one, so it matches the save after a
    // refused write.
    Global::Vibrate = on;
    Show(vibText, VibrateLabel(on));
}

void SettingPopup::SkipDrawEffectOnOff() {
    const auto setting = BoxManager::Instance()->GetSetting();
    if (!setting) return;
    const int wanted = Opposite(setting->SkipDrawEffect);
    BoxManager::Instance()->SkipDrawEffectOnOff(wanted);
    const int on = StoredAfterWrite(&GameSetting::SkipDrawEffect, wanted);
    Global::SkipDrawEffect = on;
    Show(skipdrawEfectText, SkipDrawEffectLabel(on));
}

void SettingPopup::JoystickPosSetting() {
    const auto setting = BoxManager::Instance()->GetSetting();
    if (!setting) return;
    const int wanted = setting->JoyStickPos == 1 ? 0 : 1;
    BoxManager::Instance()->JoyPosSetting(wanted);
    const int pos = StoredAfterWrite(&GameSetting::JoyStickPos, wanted);
    Global::fixedJoystickPos = pos;
    Show(joyPosText, JoyPosLabel(pos));
}

// A size outside the three known ones (a damaged save) starts the cycle again at
// the smallest, so the button always leads back to a valid size.
void SettingPopup::JoystickSizeSetting() {
    const auto setting = BoxManager::Instance()->GetSetting();
    if (!setting) return;
    // Steps 0, 1, 2 and back to 0: from 2, (2 + 1) % 3 is 0. A stored 7 fails the test and gives
    // 0.
    const int wanted = IsJoySize(setting->JoyStickSize) ? (setting->JoyStickSize + 1) % kSizeCount : 0;
    BoxManager::Instance()->JoySizeSetting(wanted);
    const int stored = StoredAfterWrite(&GameSetting::JoyStickSize, wanted);
    // If the write was refused over a damaged value, the value read back is still unusable; the
    // wanted size then keeps the label lookup in range.
    const int size = IsJoySize(stored) ? stored : wanted;
    // Must be set before SettingJoy below, which takes its size from here.
    Global::JoystickSize = size;
    Show(joySizeText, JoySizeLabel(size));
    if (joyStickController) joyStickController->SettingJoy();
}

void SettingPopup::OpenJoySetting(bool Open) {
    if (joystickSettingPopup) joystickSettingPopup->SetActive(Open);
    // The preview is switched along with the popup through its own object, so it shows only while
    // the joystick settings are open.
    if (joyStickController) joyStickController->gameObject()->SetActive(Open);
}
