#pragma once
// The stage entry as placed by hand: the lobby's stage button, the stage list and the
// stage popup with its difficulty buttons, records and explanation.
#include <array>
#include <string_view>

#include "core/UiFactory.h"

namespace StageLayout {

struct Stage {
    std::string_view name;
    std::string_view picture;
    std::string_view description;
};

inline constexpr std::array<Stage, 1> kStages{{
    {.name = "황혼의 숲",
     .picture = "stage/stage_0",
     .description = "해가 저무는 숲에\n괴물들이 몰려옵니다.\n\n30분을 버티고\n숲의 군주를 쓰러뜨리세요."},
}};

// The lobby's button that opens the first stage.
inline constexpr UiRect kStageButtonRect{.anchorMin = {0.5f, 0.0f}, .anchorMax = {0.5f, 0.0f},
                                         .position = {0.0f, 40.0f}, .size = {170.0f, 48.0f}};
inline constexpr std::string_view kStageButtonLabel = "모험 떠나기";

inline constexpr UiRect kWindowRect{.position = {0.0f, -6.0f}, .size = {420.0f, 300.0f}};
inline constexpr UiRect kRibbonRect{.anchorMin = {0.5f, 1.0f}, .anchorMax = {0.5f, 1.0f},
                                    .position = {0.0f, -2.0f}, .size = {240.0f, 44.0f}};
inline constexpr UiRect kTitleRect{.position = {0.0f, 4.0f}, .size = {170.0f, 24.0f}};
inline constexpr TextStyle kTitleStyle{.fontSize = 16.0f, .bold = true, .color = UiStyle::kCream};
inline constexpr UiRect kCloseRect{.anchorMin = {1.0f, 1.0f}, .anchorMax = {1.0f, 1.0f},
                                   .position = {-14.0f, -14.0f}, .size = {30.0f, 30.0f}};
inline constexpr UiRect kPreviewRect{.anchorMin = {0.0f, 1.0f}, .anchorMax = {0.0f, 1.0f}, .pivot = {0.0f, 1.0f},
                                     .position = {22.0f, -44.0f}, .size = {176.0f, 99.0f}};
inline constexpr UiRect kDescriptionRect{.anchorMin = {1.0f, 1.0f}, .anchorMax = {1.0f, 1.0f}, .pivot = {1.0f, 1.0f},
                                         .position = {-22.0f, -48.0f}, .size = {180.0f, 92.0f}};
inline constexpr TextStyle kDescriptionStyle{
    .fontSize = 12.0f, .color = UiStyle::kCream, .alignment = engine::TextAlignment::UpperLeft};

// Four difficulty buttons in a row, a padlock on each one not yet open.
inline constexpr float kDifficultyY = -168.0f;
inline constexpr float kDifficultyFirstX = 62.0f;
inline constexpr float kDifficultySpacing = 98.0f;
inline constexpr engine::Vec2 kDifficultySize{88.0f, 34.0f};
inline constexpr UiRect kLockRect{.anchorMin = {1.0f, 1.0f}, .anchorMax = {1.0f, 1.0f},
                                  .position = {-6.0f, -6.0f}, .size = {18.0f, 18.0f}};
inline constexpr std::string_view kLockIcon = "ui/icon_lock";
inline constexpr ImageStyle kDifficultyImage{.sprite = "ui/button_secondary", .border = {12.0f, 12.0f, 12.0f, 12.0f}};

inline constexpr UiRect kRecordButtonRect{.anchorMin = {0.0f, 0.0f}, .anchorMax = {0.0f, 0.0f},
                                          .position = {80.0f, 34.0f}, .size = {110.0f, 34.0f}};
inline constexpr std::string_view kRecordLabel = "기록";
inline constexpr UiRect kInfoButtonRect{.anchorMin = {0.0f, 0.0f}, .anchorMax = {0.0f, 0.0f},
                                        .position = {170.0f, 34.0f}, .size = {40.0f, 34.0f}};
inline constexpr std::string_view kInfoLabel = "?";
inline constexpr UiRect kStartButtonRect{.anchorMin = {1.0f, 0.0f}, .anchorMax = {1.0f, 0.0f},
                                         .position = {-90.0f, 34.0f}, .size = {140.0f, 40.0f}};
inline constexpr std::string_view kStartLabel = "출전";

// The results of the stage per difficulty, and the explanation of the difficulties.
inline constexpr UiRect kPanelRect{.size = {300.0f, 200.0f}};
inline constexpr std::string_view kRecordTitle = "기록";
inline constexpr float kRecordFirstY = 42.0f;
inline constexpr float kRecordSpacing = 28.0f;
inline constexpr engine::Vec2 kRecordRowSize{240.0f, 22.0f};
inline constexpr std::string_view kInfoTitle = "난이도";
inline constexpr std::string_view kInfoText =
    "Basic을 클리어하면 Hard가 열리고,\nHard를 클리어하면 Extreme이,\nExtreme을 클리어하면 Hell이 열립니다.\n"
    "어려울수록 몬스터가 강해지고\n더 많은 코인을 얻습니다.";
inline constexpr UiRect kInfoTextRect{.position = {0.0f, 4.0f}, .size = {260.0f, 120.0f}};
inline constexpr TextStyle kPanelTextStyle{.fontSize = 12.0f, .color = UiStyle::kCream};

}  // namespace StageLayout
