/*
 * Holds the stage popup's data and geometry as compile-time constants, with no logic of its own.
 * StageButton.cpp copies the stage texts into the popup and passes rects and styles to UiFactory.
 * Many of the numbers depend on each other, since columns, buttons and overlays are lined up by
 * hand, so moving one usually means checking its neighbours. A rect that names no anchors takes
 * the defaults of UiRect.
 */
#pragma once
// The stage entry popup as placed by hand: the stages with their pictures and
// descriptions, the difficulty names and highlight colours, and the popup's layout.
#include <array>
#include <string_view>

#include "core/UiFactory.h"

namespace StageLayout {

// The views point at string literals, which live as long as the program. The size of kStages is
// written out, so adding a stage means raising it too; a size larger than the list would leave
// stages with empty texts.
struct Stage {
    std::string_view name;
    std::string_view picture;
    std::string_view description;
};

// Stage button index n opens stages[n], stored as stage n + 1.
inline constexpr std::array<Stage, 1> kStages{{
    {.name = "황혼의 숲",
     .picture = "stage/stage_0",
     .description = "해가 저무는 숲에 어둠의 무리가 몰려옵니다.\n끝까지 살아남아 숲의 주인을 쓰러뜨리세요."},
}};

// The order is that of the difficulty index, and the colours below follow it. The loops in
// StageButton.cpp run over exactly four difficulties, so a fifth name alone would not show up
// there.
inline constexpr std::array<std::string_view, 4> kDifficultNames{"Basic", "Hard", "Extreme", "Hell"};

// Highlight of the selected difficulty button.
inline constexpr engine::Color kBasicColor{0.5409371f, 1.0f, 0.504717f, 1.0f};
inline constexpr engine::Color kHardColor{1.0f, 0.9959871f, 0.4292453f, 1.0f};
inline constexpr engine::Color kExtremeColor{1.0f, 0.3066038f, 0.3066038f, 1.0f};
inline constexpr engine::Color kHellColor{1.0f, 0.2688679f, 0.5520312f, 1.0f};

inline constexpr float kStageRowRetrySeconds = 0.02f;

// Window: the stage on the left, the difficulties and the start on the right.
inline constexpr UiRect kWindowRect{.position = {0.0f, -20.0f}, .size = {560.0f, 280.0f}};
// The frame is 16 units wider than the picture, which leaves a border of 8 on the left and right,
// and a little over 7 above and below.
inline constexpr UiRect kPreviewFrameRect{.position = {-128.0f, 22.0f}, .size = {252.0f, 147.0f}};
// The ratio is exactly 16:9, as 236 / 16 * 9 = 132.75; keep it when resizing, or a 16:9 picture
// with its aspect preserved will not fill the rect.
inline constexpr UiRect kPreviewRect{.size = {236.0f, 132.75f}};
inline constexpr UiRect kDescriptionRect{.position = {-128.0f, -86.0f}, .size = {250.0f, 52.0f}};
inline constexpr TextStyle kDescriptionStyle{
    .fontSize = 12.0f, .color = UiStyle::kCream, .alignment = engine::TextAlignment::UpperCenter};

inline constexpr std::string_view kDifficultyCaption = "난이도";
inline constexpr UiRect kDifficultyCaptionRect{.position = {140.0f, 88.0f}, .size = {160.0f, 20.0f}};
inline constexpr TextStyle kCaptionStyle{.fontSize = 13.0f, .bold = true, .color = UiStyle::kPaleGold};
inline constexpr engine::Vec2 kDifficultyButtonSize{200.0f, 32.0f};
inline constexpr float kDifficultyButtonX = 140.0f;
inline constexpr float kFirstDifficultyY = 56.0f;
// Four buttons 32 high, stacked down from y 56 at this pitch, have their centres at 56, 20, -16
// and -52 with 4 units between neighbours.
inline constexpr float kDifficultySpacing = 36.0f;
// Anchored to the middle of the button's right edge, 20 units in, so the lock stays at that end if
// the button's width changes.
inline constexpr UiRect kLockRect{
    .anchorMin = {1.0f, 0.5f}, .anchorMax = {1.0f, 0.5f}, .position = {-20.0f, 2.0f}, .size = {22.0f, 22.0f}};
inline constexpr ButtonStyle kDifficultyStyle{
    .image = UiStyle::kSecondaryImage, .label = UiStyle::kSecondaryLabel, .labelRect = UiStyle::kButtonLabelRect};

// The right edge is at 228 + 12 = 240, the same as that of a 200 wide button centred on x 140.
inline constexpr UiRect kInfoButtonRect{.position = {228.0f, 88.0f}, .size = {24.0f, 24.0f}};
inline constexpr std::string_view kInfoButtonLabel = "?";
inline constexpr ButtonStyle kInfoButtonStyle{.image = UiStyle::kPanelSmall,
                                              .label = {.fontSize = 13.0f, .bold = true, .color = UiStyle::kCream},
                                              .labelRect = kStretch};

inline constexpr std::string_view kRecordLabel = "기록";
inline constexpr UiRect kRecordButtonRect{.position = {64.0f, 88.0f}, .size = {56.0f, 26.0f}};
inline constexpr ButtonStyle kRecordStyle{.image = UiStyle::kSecondaryImage,
                                          .label = {.fontSize = 12.0f, .bold = true, .color = UiStyle::kCream},
                                          .labelRect = UiStyle::kButtonLabelRect};
inline constexpr std::string_view kStartLabel = "출전";
inline constexpr UiRect kStartButtonRect{.position = {140.0f, -98.0f}, .size = {200.0f, 42.0f}};
inline constexpr ButtonStyle kStartStyle{.image = UiStyle::kPrimaryImage,
                                         .label = {.fontSize = 18.0f, .bold = true, .color = UiStyle::kWood},
                                         .labelRect = UiStyle::kButtonLabelRect};

// Overlays over the stage's side of the window: the records and the difficulty info.
inline constexpr UiRect kOverlayRect{.position = {-128.0f, -10.0f}, .size = {262.0f, 224.0f}};
// The centre lies 6 units inside the top right corner, so a button of 24 reaches 6 units beyond
// the overlay on both sides.
inline constexpr UiRect kOverlayCloseRect{
    .anchorMin = {1.0f, 1.0f}, .anchorMax = {1.0f, 1.0f}, .position = {-6.0f, -6.0f}, .size = {24.0f, 24.0f}};

inline constexpr std::string_view kRecordTitle = "최근 기록";
inline constexpr UiRect kOverlayTitleRect{
    .anchorMin = {0.5f, 1.0f}, .anchorMax = {0.5f, 1.0f}, .position = {0.0f, -24.0f}, .size = {180.0f, 20.0f}};
inline constexpr std::array<std::string_view, 3> kRecordColumns{"난이도", "시간", "레벨"};
// Goes with kRecordColumns entry by entry. A cell 84 wide centred on 86 ends at 128, just inside
// the overlay's half width of 131.
inline constexpr std::array<float, 3> kRecordColumnX{-70.0f, 20.0f, 86.0f};
inline constexpr engine::Vec2 kRecordCellSize{84.0f, 20.0f};
inline constexpr float kRecordHeaderY = 62.0f;
// The header at 62 is one row spacing of 30 above this row, so header and rows are evenly spaced;
// change the three values together.
inline constexpr float kRecordFirstRowY = 32.0f;
inline constexpr float kRecordRowSpacing = 30.0f;
inline constexpr TextStyle kRecordHeaderStyle{.fontSize = 11.0f, .bold = true, .color = UiStyle::kGold};
inline constexpr TextStyle kRecordCellStyle{.fontSize = 13.0f, .color = UiStyle::kCream};

inline constexpr std::string_view kInfoTitle = "난이도 안내";
// The percentages are fixed text and not computed, so a change to the rates themselves has to be
// repeated here by hand.
inline constexpr std::string_view kInfoText =
    "난이도를 클리어하면\n다음 난이도가 열립니다.\n\n"
    "높은 난이도일수록 적이 강해지고\n코인 보상이 늘어납니다.\n\n"
    "Hard 120%  ·  Extreme 150%\nHell 300%";
inline constexpr UiRect kInfoTextRect{.position = {0.0f, -12.0f}, .size = {236.0f, 170.0f}};
inline constexpr TextStyle kInfoTextStyle{.fontSize = 12.0f, .color = UiStyle::kCream};

}  // namespace StageLayout
