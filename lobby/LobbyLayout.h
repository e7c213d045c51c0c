/*
 * Holds the lobby's measurements, texts, sprites and styles as compile-time constants, which the
 * building code combines into objects. Where a rect's two anchors coincide, its size is the real
 * size; where they lie apart, the size is added to the span between them, so a negative one leaves
 * a margin. Positions count from the anchor with y upwards, which makes offsets from a top or
 * right edge negative. Several values depend on each other, so a change to a size usually needs
 * its spacing or neighbours checked too.
 */
#pragma once
// The lobby as placed by hand: the background, the currency bar, the top-right
// buttons, the stage entry button and the lobby's popups (settings, joystick, alert).
#include <array>
#include <string_view>

#include "core/UiFactory.h"

namespace LobbyLayout {

inline constexpr int kPopupSortingOrder = 10;
inline constexpr ImageStyle kBackground{.sprite = "ui/lobby_bg"};

// Currency bar: five pills along the top-left edge, in the wallet's order.
inline constexpr std::array<std::string_view, 5> kCurrencyNames{"Coin", "Jewel", "EnhanceStone", "HolyWater",
                                                                "FairyDust"};
// The width is five spacings, 5 * 84 = 420.
inline constexpr UiRect kCurrencyBarRect{.anchorMin = {0.0f, 1.0f},
                                         .anchorMax = {0.0f, 1.0f},
                                         .pivot = {0.0f, 1.0f},
                                         .position = {10.0f, -8.0f},
                                         .size = {420.0f, 26.0f}};
inline constexpr engine::Vec2 kCurrencyPillSize{78.0f, 24.0f};
// Pill width 78 plus a gap of 6.
inline constexpr float kCurrencyPillSpacing = 84.0f;
inline constexpr UiRect kCurrencyIconRect{
    .anchorMin = {0.0f, 0.5f}, .anchorMax = {0.0f, 0.5f}, .position = {6.0f, 0.0f}, .size = {26.0f, 26.0f}};
// Stretched over the pill with 32 taken off its width: 78 - 32 = 46. The shift of 10 to the right
// keeps the number clear of the icon at the left edge.
inline constexpr UiRect kCurrencyAmountRect{
    .anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 1.0f}, .position = {10.0f, 0.0f}, .size = {-32.0f, 0.0f}};
inline constexpr TextStyle kCurrencyAmountStyle{
    .fontSize = 12.0f, .bold = true, .color = UiStyle::kCream, .alignment = engine::TextAlignment::MiddleRight};

// Round buttons at the top-right corner.
inline constexpr engine::Vec2 kCornerButtonSize{34.0f, 34.0f};
inline constexpr UiRect kCornerIconRect{.size = {24.0f, 24.0f}};
inline constexpr engine::Vec2 kSettingsPosition{-10.0f, -4.0f};
// 40 left of the settings button, which is the button size of 34 and a gap of 6.
inline constexpr engine::Vec2 kCommunityPosition{-50.0f, -4.0f};
inline constexpr std::string_view kSettingsIcon = "ui/icon_settings";
inline constexpr std::string_view kCommunityIcon = "ui/icon_community";

// The stage entry button at the bottom-right corner.
inline constexpr std::string_view kStageButtonText = "출전";
// Anchor and pivot share the bottom-right corner, so the position is the margin to the screen
// edges.
inline constexpr UiRect kStageButtonRect{.anchorMin = {1.0f, 0.0f},
                                         .anchorMax = {1.0f, 0.0f},
                                         .pivot = {1.0f, 0.0f},
                                         .position = {-16.0f, 14.0f},
                                         .size = {150.0f, 54.0f}};
inline constexpr TextStyle kStageButtonLabel{.fontSize = 22.0f, .bold = true, .color = UiStyle::kWood};

// The dock of window buttons along the bottom-left edge: a framed icon with a caption
// under it, one place per window, left to right.
inline constexpr engine::Vec2 kDockOrigin{14.0f, 12.0f};
// Button width 54 plus a gap of 8.
inline constexpr float kDockSpacing = 62.0f;
inline constexpr engine::Vec2 kDockButtonSize{54.0f, 54.0f};
inline constexpr UiRect kDockIconRect{.position = {0.0f, 5.0f}, .size = {34.0f, 34.0f}};
// Stretched to the button's width plus 8, so 54 + 8 = 62, exactly the dock spacing: neighbouring
// captions may touch but their boxes do not overlap.
inline constexpr UiRect kDockCaptionRect{
    .anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 0.0f}, .pivot = {0.5f, 0.0f}, .position = {0.0f, 3.0f},
    .size = {8.0f, 14.0f}};
inline constexpr TextStyle kDockCaptionStyle{.fontSize = 10.0f, .bold = true, .color = UiStyle::kCream};
inline constexpr UiRect kDockMarkRect{
    .anchorMin = {1.0f, 1.0f}, .anchorMax = {1.0f, 1.0f}, .position = {-6.0f, -6.0f}, .size = {18.0f, 18.0f}};
inline constexpr std::string_view kNewMarkSprite = "ui/mark_new";

// Shared popup pieces.
inline constexpr UiRect kRibbonRect{
    .anchorMin = {0.5f, 1.0f}, .anchorMax = {0.5f, 1.0f}, .position = {0.0f, -2.0f}, .size = {220.0f, 44.0f}};
inline constexpr UiRect kRibbonTextRect{.position = {0.0f, 4.0f}, .size = {150.0f, 24.0f}};
inline constexpr TextStyle kRibbonTextStyle{.fontSize = 16.0f, .bold = true, .color = UiStyle::kCream};
// Centred 14 inside the corner with half a size of 15, so the button reaches 1 beyond the window's
// edges.
inline constexpr UiRect kCloseRect{
    .anchorMin = {1.0f, 1.0f}, .anchorMax = {1.0f, 1.0f}, .position = {-14.0f, -14.0f}, .size = {30.0f, 30.0f}};

// A row of a settings panel: an icon and a wide button carrying the setting's label.
struct SettingRow {
    std::string_view name;
    std::string_view icon;
    std::string_view label;  // shown until the window reads the stored value
};
// The icon covers -125 to -99 and the button at 18 covers -82 to 118, which fits both the 300 and
// the 290 wide windows.
inline constexpr float kRowIconX = -112.0f;
inline constexpr float kRowButtonX = 18.0f;
// Button height 32 plus a gap of 6.
inline constexpr float kRowSpacing = 38.0f;
inline constexpr engine::Vec2 kRowIconSize{26.0f, 26.0f};
inline constexpr engine::Vec2 kRowButtonSize{200.0f, 32.0f};

// Settings window.
inline constexpr std::string_view kSettingTitle = "설정";
inline constexpr UiRect kSettingWindowRect{.position = {0.0f, -8.0f}, .size = {300.0f, 294.0f}};
// Counting down by 38, a sixth row lies at 83 - 5 * 38 = -107 and stays above the window's lower
// edge at -147. A seventh, at -145, would run over it, so another row needs a taller window.
inline constexpr float kSettingFirstRowY = 83.0f;
inline constexpr SettingRow kBgmRow{.name = "Bgm", .icon = "ui/icon_music", .label = "배경음악"};
inline constexpr SettingRow kSoundRow{.name = "Sound", .icon = "ui/icon_sfx", .label = "효과음"};
inline constexpr SettingRow kVibrateRow{.name = "Vibrate", .icon = "ui/icon_vibrate", .label = "진동"};
inline constexpr SettingRow kSkipDrawEffectRow{
    .name = "SkipDrawEffect", .icon = "ui/currency_1_jewel", .label = "뽑기 연출 생략"};
inline constexpr SettingRow kJoystickRow{.name = "Joystick", .icon = "ui/joystick_knob", .label = "조이스틱 설정"};

// Joystick panel, over the settings window.
inline constexpr std::string_view kJoystickTitle = "조이스틱";
inline constexpr UiRect kJoystickWindowRect{.position = {0.0f, -8.0f}, .size = {290.0f, 150.0f}};
// Two rows, at 10 and 10 - 38 = -28, fit the half height of 75.
inline constexpr float kJoystickFirstRowY = 10.0f;
inline constexpr SettingRow kJoyPosRow{.name = "Position", .icon = "ui/icon_lock", .label = "위치"};
inline constexpr SettingRow kJoySizeRow{.name = "Size", .icon = "ui/joystick_knob", .label = "크기"};

// Accessibility panel, over the settings window; rows in the order of AccessibilityOption.
inline constexpr SettingRow kAccessibilityRow{
    .name = "Accessibility", .icon = "ui/icon_settings", .label = "접근성 · 화면"};
inline constexpr std::string_view kAccessibilityTitle = "접근성 · 화면";
inline constexpr UiRect kAccessibilityWindowRect{.position = {0.0f, -8.0f}, .size = {300.0f, 288.0f}};
// Six rows end at 77 - 5 * 38 = -113, with the lower edge at -144.
inline constexpr float kAccessibilityFirstRowY = 77.0f;
// The outer braces are the std::array, the inner ones the plain array inside it; rows written in
// braces need both. Reordering rows means reordering the options with them.
inline constexpr std::array<SettingRow, 5> kAccessibilityRows{{
    {.name = "ScreenShake", .icon = "ui/icon_vibrate", .label = "화면 흔들림"},
    {.name = "HitFlash", .icon = "battle/vignette", .label = "피격 번쩍임"},
    {.name = "DamageNumbers", .icon = "ui/icon_settings", .label = "피해 숫자"},
    {.name = "TextSize", .icon = "ui/icon_settings", .label = "글자 크기"},
    {.name = "SafeOutline", .icon = "battle/mark_boss", .label = "강화 적 표시"},
}};
inline constexpr SettingRow kVsyncRow{.name = "Vsync", .icon = "ui/icon_settings", .label = "수직 동기화"};

// Alert popup.
inline constexpr std::string_view kAlertTitle = "알림";
inline constexpr UiRect kAlertWindowRect{.size = {320.0f, 180.0f}};
// Covers -29 to 41 in a window reaching from -90 to 90, which leaves the strip below for a button.
inline constexpr UiRect kAlertTextRect{.position = {0.0f, 6.0f}, .size = {276.0f, 70.0f}};
inline constexpr TextStyle kAlertTextStyle{.fontSize = 13.0f, .color = UiStyle::kCream};
inline constexpr UiRect kAlertOkRect{
    .anchorMin = {0.5f, 0.0f}, .anchorMax = {0.5f, 0.0f}, .position = {0.0f, 34.0f}, .size = {130.0f, 38.0f}};
inline constexpr std::string_view kAlertOkLabel = "확인";
// Takes nearly the same place as the OK button, so the two cannot be shown together without
// overlapping.
inline constexpr UiRect kAlertEventRect{
    .anchorMin = {0.5f, 0.0f}, .anchorMax = {0.5f, 0.0f}, .position = {0.0f, 36.0f}, .size = {190.0f, 44.0f}};
inline constexpr UiRect kEventIconRect{
    .anchorMin = {0.0f, 0.5f}, .anchorMax = {0.0f, 0.5f}, .position = {26.0f, 2.0f}, .size = {26.0f, 26.0f}};
// The width is 190 - 60 = 130, shifted right by 20: it runs from 50 to 180 and clears the icon,
// which ends at 39.
inline constexpr UiRect kEventTitleRect{
    .anchorMin = {0.0f, 0.5f}, .anchorMax = {1.0f, 0.5f}, .position = {20.0f, 9.0f}, .size = {-60.0f, 16.0f}};
inline constexpr TextStyle kEventTitleStyle{.fontSize = 13.0f, .bold = true, .color = UiStyle::kWood};
// Its upper edge is at -6 + 7 = 1, where the title's lower edge lies at 9 - 8 = 1; a larger height
// in either makes the lines overlap.
inline constexpr UiRect kEventDetailRect{
    .anchorMin = {0.0f, 0.5f}, .anchorMax = {1.0f, 0.5f}, .position = {20.0f, -6.0f}, .size = {-60.0f, 14.0f}};
inline constexpr TextStyle kEventDetailStyle{.fontSize = 11.0f, .color = UiStyle::kWood};

// Back with no popup open asks before leaving the game.
inline constexpr std::string_view kQuitTitle = "게임 종료";
inline constexpr std::string_view kQuitQuestion = "게임을 종료할까요?";

// The lobby's front: the hero with its mount and pet on the open ground, the horse shop
// sign, the community invitation and the test panel. The figures' places are the
// LobbyManager's defaults.
inline constexpr float kGroundFigureScale = 1.5f;
// The pivot is at the bottom centre, so the area grows upwards from 4 below the origin and would
// stay on the ground if made taller.
inline constexpr UiRect kHeroTapRect{.pivot = {0.5f, 0.0f}, .position = {0.0f, -4.0f}, .size = {120.0f, 130.0f}};
inline constexpr UiRect kPetTapRect{.pivot = {0.5f, 0.0f}, .position = {0.0f, -4.0f}, .size = {56.0f, 56.0f}};
inline constexpr UiRect kHorseShopRect{.position = {96.0f, -18.0f}, .size = {64.0f, 56.0f}};
inline constexpr std::string_view kHorseShopSprite = "ui/sign_horse_shop";
inline constexpr UiRect kHorseShopCaptionRect{.position = {0.0f, -2.0f}, .size = {50.0f, 16.0f}};
inline constexpr TextStyle kHorseShopCaptionStyle{.fontSize = 10.0f, .bold = true, .color = UiStyle::kCream};
inline constexpr std::string_view kHorseShopCaption = "말 상점";
inline constexpr int kHorseShopTab = 3;

inline constexpr std::string_view kCommunityUrl = "https://cafe.naver.com/duskhollow";
inline constexpr std::string_view kCommunityTitle = "커뮤니티";
inline constexpr UiRect kCommunityWindowRect{.position = {0.0f, -6.0f}, .size = {360.0f, 214.0f}};
// Ends at -108 + 48 = -60, while the text beside it begins at 52 - 105 = -53.
inline constexpr UiRect kCommunityBannerRect{.position = {-108.0f, 2.0f}, .size = {96.0f, 96.0f}};
inline constexpr std::string_view kCommunityBanner = "ui/community_banner";
inline constexpr UiRect kCommunityTextRect{.position = {52.0f, 14.0f}, .size = {210.0f, 90.0f}};
inline constexpr TextStyle kCommunityTextStyle{.fontSize = 13.0f, .color = UiStyle::kCream};
inline constexpr std::string_view kCommunityText =
    "황혼 골짜기 모험가 카페에\n놀러 오세요!\n공략과 소식, 이벤트를\n가장 먼저 만나보세요.";
// Shares the text's x of 52, so the button is centred under the text and not under the window.
inline constexpr UiRect kCommunityLinkRect{
    .anchorMin = {0.5f, 0.0f}, .anchorMax = {0.5f, 0.0f}, .position = {52.0f, 34.0f}, .size = {160.0f, 40.0f}};
inline constexpr std::string_view kCommunityLinkLabel = "카페 바로가기";

// Test panel (test mode only): two number fields at the top centre.
inline constexpr UiRect kTestPanelRect{
    .anchorMin = {0.5f, 1.0f}, .anchorMax = {0.5f, 1.0f}, .pivot = {0.5f, 1.0f}, .position = {120.0f, -44.0f},
    .size = {190.0f, 62.0f}};
inline constexpr TextStyle kTestLabelStyle{.fontSize = 10.0f, .bold = true, .color = UiStyle::kCream,
                                           .alignment = engine::TextAlignment::MiddleLeft};
inline constexpr TextStyle kTestFieldStyle{.fontSize = 11.0f, .bold = true, .color = UiStyle::kWood};
inline constexpr std::array<std::string_view, 2> kTestLabels{"같은 스킬 확률", "오늘 처치 수"};
// With a spacing of 26 the two rows lie at 13 and -13, evenly about the panel's centre.
inline constexpr float kTestFirstRowY = 13.0f;
inline constexpr float kTestRowSpacing = 26.0f;
inline constexpr engine::Vec2 kTestLabelPos{-44.0f, 0.0f};
inline constexpr engine::Vec2 kTestLabelSize{86.0f, 20.0f};
// The field begins at 48 - 40 = 8, to the right of the label, which ends at -44 + 43 = -1.
inline constexpr engine::Vec2 kTestFieldPos{48.0f, 0.0f};
inline constexpr engine::Vec2 kTestFieldSize{80.0f, 22.0f};

}  // namespace LobbyLayout
