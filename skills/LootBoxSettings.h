#pragma once
// The editor-set values of the loot box panel, the collected-loot lists and the lobby's
// skill collection window, as plain data in one place.
#include <array>
#include <string_view>

#include "core/UiFactory.h"
#include "engine/math/Vec2.h"
#include "engine/render/Color.h"

namespace lootbox_settings {

// ============================================================================
// The loot box panel over the battle
// ============================================================================

namespace Box {

// Animator states, one per box tier, cheapest first; each also names the tier's art.
inline constexpr std::array<std::string_view, 4> kStates{"WoodenBox", "IronBox", "GoldenBox", "CrystalBox"};
inline constexpr std::string_view kSpriteFolder = "lootbox/";
inline constexpr std::string_view kOpenSuffix = "_open";
inline constexpr std::string_view kRaySprite = "lootbox/ray";
// Where the box animation starts when the player skips draw effects: the box is
// already open, the result is about to show.
inline constexpr float kSkippedEffectTime = 0.93f;

// Result icons: 0 coin, 1 jewel, 2 HP, 3 enhancement stone, 4 holy water, 5 fairy dust.
inline constexpr std::array<std::string_view, 6> kIcons{
    "ui/currency_0_coin",          "ui/currency_1_jewel",     "lootbox/icon_hp",
    "ui/currency_2_enhance_stone", "ui/currency_3_holy_water", "ui/currency_4_fairy_dust"};
inline constexpr float kIconScale = 4.0f;       // times the sprite's own size
inline constexpr float kEquipmentScale = 3.5f;  // the item picture inside its grade frame
inline constexpr float kGradeFramePadding = 16.0f;

// The result block sits low when it has no description under it and moves up when it has.
inline constexpr engine::Vec2 kEmptyDescPos{0.0f, 14.0f};
inline constexpr engine::Vec2 kFillDescPos{0.0f, 83.0f};

// Sound effect ids: the box rattling, the lid bursting open, and what came out.
inline constexpr int kShakeSound = 10;
inline constexpr int kOpenSound = 18;
inline constexpr int kCoinSound = 22;
inline constexpr int kCurrencySound = 30;
inline constexpr int kSkillSound = 39;
inline constexpr int kEquipmentSound = 6;

// Box animation: the closed box drops in and rattles, bursts open in a ray of light
// and lets the result rise out of it. Times are normalized over the clip.
struct BoxClip {
    float length;
    int shakes;          // rattles before the lid gives
    float rayScale;      // how far the light burst spreads
    float raySpin;       // degrees the burst turns over the clip
};
inline constexpr std::array<BoxClip, 4> kClips{{
    {.length = 1.4f, .shakes = 2, .rayScale = 1.0f, .raySpin = 30.0f},
    {.length = 1.6f, .shakes = 3, .rayScale = 1.15f, .raySpin = 45.0f},
    {.length = 1.8f, .shakes = 4, .rayScale = 1.3f, .raySpin = 60.0f},
    {.length = 2.0f, .shakes = 5, .rayScale = 1.5f, .raySpin = 90.0f},
}};
inline constexpr float kOpenTime = 0.62f;    // the lid gives
inline constexpr float kRevealTime = 0.95f;  // the result shows; after kSkippedEffectTime
inline constexpr float kShakeAngle = 9.0f;
inline constexpr std::array<engine::Color, 4> kRayColors{
    engine::Color::FromBytes(0xff, 0xe6, 0xa8), engine::Color::FromBytes(0xd3, 0xd6, 0xde),
    engine::Color::FromBytes(0xff, 0xc4, 0x6b), engine::Color::FromBytes(0xa5, 0x8f, 0xcf)};

// Layout inside the panel window.
inline constexpr UiRect kWindow{.size = {380.0f, 300.0f}};
inline constexpr UiRect kTitle{.anchorMin = {0.5f, 1.0f}, .anchorMax = {0.5f, 1.0f}, .position = {0.0f, -2.0f},
                               .size = {220.0f, 44.0f}};
inline constexpr UiRect kTitleText{.position = {0.0f, 4.0f}, .size = {160.0f, 24.0f}};
inline constexpr TextStyle kTitleStyle{.fontSize = 16.0f, .bold = true, .color = UiStyle::kCream};
inline constexpr std::string_view kTitleLabel = "전리품 상자";
// The stage is the window's middle; the result block is placed on it at kEmptyDescPos
// or kFillDescPos, its picture drawn at kArtScale of the block.
inline constexpr UiRect kStage{.position = {0.0f, -10.0f}, .size = {340.0f, 200.0f}};
inline constexpr UiRect kRay{.position = {0.0f, 0.0f}, .size = {110.0f, 110.0f}};
inline constexpr UiRect kBox{.position = {0.0f, 0.0f}, .size = {80.0f, 72.0f}};
inline constexpr UiRect kResult{.size = {300.0f, 72.0f}};
inline constexpr float kArtScale = 0.5f;
inline constexpr UiRect kResultPicture{.size = {64.0f, 64.0f}};
inline constexpr UiRect kCaption{.pivot = {0.5f, 1.0f}, .position = {0.0f, -36.0f}, .size = {300.0f, 70.0f}};
inline constexpr TextStyle kCaptionStyle{
    .fontSize = 15.0f, .bold = true, .color = UiStyle::kPaleGold, .alignment = engine::TextAlignment::UpperCenter};
inline constexpr UiRect kDescription{.pivot = {0.5f, 1.0f}, .position = {0.0f, -14.0f}, .size = {220.0f, 90.0f}};
inline constexpr TextStyle kDescriptionStyle{
    .fontSize = 12.0f, .bold = true, .color = UiStyle::kCream, .alignment = engine::TextAlignment::UpperLeft};
inline constexpr UiRect kClose{.anchorMin = {0.5f, 0.0f}, .anchorMax = {0.5f, 0.0f}, .position = {-72.0f, 30.0f},
                               .size = {130.0f, 38.0f}};
inline constexpr std::string_view kCloseLabel = "닫기";
inline constexpr UiRect kRefresh{.anchorMin = {0.5f, 0.0f}, .anchorMax = {0.5f, 0.0f}, .position = {72.0f, 30.0f},
                                 .size = {130.0f, 38.0f}};
inline constexpr std::string_view kRefreshLabel = "광고로 한 번 더";

// The information popup for an ad that failed to load.
inline constexpr UiRect kInfoWindow{.size = {280.0f, 150.0f}};
inline constexpr UiRect kInfoTitle{.anchorMin = {0.5f, 1.0f}, .anchorMax = {0.5f, 1.0f}, .position = {0.0f, -24.0f},
                                   .size = {240.0f, 22.0f}};
inline constexpr UiRect kInfoText{.position = {0.0f, 6.0f}, .size = {250.0f, 50.0f}};
inline constexpr TextStyle kInfoTextStyle{.fontSize = 12.0f, .bold = true, .color = UiStyle::kCream};
inline constexpr UiRect kInfoOk{.anchorMin = {0.5f, 0.0f}, .anchorMax = {0.5f, 0.0f}, .position = {0.0f, 26.0f},
                                .size = {110.0f, 34.0f}};
inline constexpr std::string_view kInfoOkLabel = "확인";

}  // namespace Box

// ============================================================================
// The collected-loot lists: the battle screen's strip and its copy on the result
// ============================================================================

namespace Loot {

inline constexpr int kEntryCount = 8;
inline constexpr engine::Vec2 kEntrySize{30.0f, 30.0f};
inline constexpr float kEntrySpacing = 34.0f;
inline constexpr engine::Vec2 kJewelIconSize{22.0f, 22.0f};  // the jewel icon's size, which every currency icon takes
inline constexpr float kEquipmentScale = 0.6f;
inline constexpr UiRect kCount{.anchorMin = {0.5f, 0.0f}, .anchorMax = {0.5f, 0.0f}, .position = {0.0f, 2.0f},
                               .size = {40.0f, 12.0f}};
inline constexpr TextStyle kCountStyle{.fontSize = 9.0f, .bold = true, .color = UiStyle::kCream};

// Battle screen: under the skill icons, left edge.
inline constexpr UiRect kBattleStrip{.anchorMin = {0.0f, 1.0f}, .anchorMax = {0.0f, 1.0f}, .pivot = {0.0f, 1.0f},
                                     .position = {10.0f, -66.0f}, .size = {280.0f, 30.0f}};
// Result screen: along the bottom edge, under the result window's left corner.
inline constexpr UiRect kResultStrip{.anchorMin = {0.5f, 0.0f}, .anchorMax = {0.5f, 0.0f}, .pivot = {0.0f, 0.5f},
                                     .position = {-165.0f, 22.0f}, .size = {280.0f, 30.0f}};

}  // namespace Loot

// ============================================================================
// The lobby's skill collection window
// ============================================================================

namespace Collection {

inline constexpr float kWaitStep = 0.1f;  // until the save has the collection rows
inline constexpr std::string_view kTitleLabel = "스킬 도감";
inline constexpr std::string_view kIconPrefix = "skills/icon_";
inline constexpr std::string_view kLockSprite = "ui/icon_lock";
inline constexpr std::string_view kDetailsFormat = "최고 달성 레벨: {0}\n\n{1}";
inline constexpr int kOpenSound = 9;

inline constexpr UiRect kWindow{.size = {440.0f, 300.0f}};
inline constexpr UiRect kViewport{.position = {0.0f, -18.0f}, .size = {340.0f, 216.0f}};
inline constexpr int kColumns = 6;
inline constexpr engine::Vec2 kCellSize{48.0f, 48.0f};
inline constexpr float kCellSpacing = 54.0f;
inline constexpr float kGridInset = 8.0f;  // from the viewport's top-left corner to the first cell
inline constexpr UiRect kCellIcon{.size = {38.0f, 38.0f}};
inline constexpr UiRect kCellLock{.size = {24.0f, 24.0f}};
inline constexpr UiRect kClose{
    .anchorMin = {1.0f, 1.0f}, .anchorMax = {1.0f, 1.0f}, .position = {-14.0f, -14.0f}, .size = {30.0f, 30.0f}};
inline constexpr UiRect kScrollBar{.anchorMin = {1.0f, 0.0f}, .anchorMax = {1.0f, 1.0f}, .pivot = {1.0f, 0.5f},
                                   .position = {-4.0f, 0.0f}, .size = {6.0f, -8.0f}};
inline constexpr engine::Color kScrollTrack{0.1f, 0.08f, 0.18f, 0.6f};
inline constexpr engine::Vec2 kScrollHandleSize{6.0f, 40.0f};

// The details popup over the list.
inline constexpr UiRect kDescWindow{.size = {300.0f, 210.0f}};
inline constexpr UiRect kDescImage{.anchorMin = {0.5f, 1.0f}, .anchorMax = {0.5f, 1.0f}, .position = {0.0f, -62.0f},
                                   .size = {52.0f, 52.0f}};
inline constexpr UiRect kDescName{.anchorMin = {0.5f, 1.0f}, .anchorMax = {0.5f, 1.0f}, .position = {0.0f, -24.0f},
                                  .size = {220.0f, 22.0f}};
inline constexpr TextStyle kDescNameStyle{.fontSize = 15.0f, .bold = true, .color = UiStyle::kCream};
inline constexpr UiRect kDescText{.position = {0.0f, -42.0f}, .size = {260.0f, 90.0f}};
inline constexpr TextStyle kDescTextStyle{.fontSize = 12.0f, .bold = true, .color = UiStyle::kPaleGold};

// The lobby dock button.
inline constexpr int kDockPlace = 5;
inline constexpr std::string_view kDockName = "Skill";
inline constexpr std::string_view kDockIcon = "ui/dock_skill";
inline constexpr std::string_view kDockCaption = "스킬";

}  // namespace Collection

}  // namespace lootbox_settings
