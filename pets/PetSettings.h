/*
 * Holds the compile-time constants of the pet screens: counts, sound ids, texts, sprite names and
 * layout. PetWindow.cpp reads the rectangles and styles while it builds, and the popup and the
 * slots read texts, the grade count and sounds while running. Several values depend on each other,
 * so a changed count or size can need its neighbours changed too. In a rectangle with spread
 * anchors, size is added to the anchored span: zero fills it exactly and a negative value leaves a
 * margin.
 */
#pragma once
// The pet window as placed by hand: the three incubators, the egg choice, the hatch
// result, the pet list and the companion popup, with their texts and sounds.
#include <array>
#include <string_view>

#include "core/UiFactory.h"

namespace pet_settings {

// Grades run from 0 to 5. BuildEggSlot centres its row around 2.5, the middle of these six, so a
// new count needs a new middle there.
inline constexpr int kGradeCount = 6;
// Also the length of kIncubatorX, which must give one position per incubator.
inline constexpr int kIncubatorCount = 3;
// The places are built all at once, filled or not; at four columns they make 25 rows.
inline constexpr int kPetSlotCount = 100;
// Mounts are built with ids 0 to 3, the loop index being passed to HorseSlot::Init.
inline constexpr int kMountCount = 4;

// Sounds by id.
inline constexpr int kHatchSound = 30;
inline constexpr int kPutOnSound = 10;
inline constexpr int kCompleteSound = 39;
inline constexpr int kAccompanySound = 3;
inline constexpr int kLeaveSound = 4;

// Texts.
inline constexpr std::string_view kWindowTitle = "펫";
inline constexpr std::string_view kHatcheryCaption = "부화실";
inline constexpr std::string_view kPetListCaption = "보유 펫";
inline constexpr std::string_view kChooseEgg = "알 선택";
inline constexpr std::string_view kCompleteNow = "즉시완료";
inline constexpr std::string_view kHatch = "부화하기";
// BuildEggSlot starts with the text for zero written out, so a new wording has to be changed there
// as well.
inline constexpr std::string_view kQuantityFormat = "보유: {0}";
inline constexpr std::string_view kNoEggTitle = "펫 알 부족";
inline constexpr std::string_view kNoEggText = "보유한 펫 알이 부족합니다.\n 펫 알을 소화하겠습니까?";
inline constexpr std::string_view kNoEggButton = "소환하기";
inline constexpr std::string_view kChosenTitle = "펫 알 선택";
// Begins in the middle of a phrase and reads whole only behind a grade name.
inline constexpr std::string_view kChosenText =
    "등급 펫 알을 선택했습니다.\n선택한 알의 부화를 시작하겠습니까?\n부화중인 펫은 부화실에서 확인 할 수 있습니다.";
inline constexpr std::string_view kEggChoiceTitle = "부화할 알 선택";
inline constexpr std::string_view kPetEffectLabel = "펫 효과";
// The compiler joins the two literals, so the line break closing the first one separates the two
// parts.
inline constexpr std::string_view kPetEffectText =
    "동행하는 펫은 전투에 함께 나가\n한 가지 능력을 올려 줍니다.\n같은 펫도 등급이 높을수록 효과가 큽니다.\n"
    "탈것에 탑승하면 이동속도가 오릅니다.";
inline constexpr std::string_view kInfoTitle = "부화 중";
inline constexpr std::string_view kInfoText = "알이 따뜻하게 데워지고 있습니다.\n지금 바로 부화를 완료하시겠습니까?";
inline constexpr std::string_view kResultTitle = "부화 성공!";
inline constexpr std::string_view kOkLabel = "확인";
inline constexpr std::string_view kEmptySlotTitle = "비어있음";
inline constexpr std::string_view kEmptySlotText = "부화실에서 펫 알을 부화시켜야 합니다.";
inline constexpr std::string_view kLevelFormat = "Lv.{0}";
inline constexpr std::string_view kSlotQuantityFormat = "x{0}";
// The button names what a click will do, not the current state: a ridden mount shows kDismount.
inline constexpr std::string_view kRide = "탑승하기";
inline constexpr std::string_view kDismount = "내리기";
inline constexpr std::string_view kAccompany = "동행하기";
inline constexpr std::string_view kRelease = "해제하기";

// Pictures.
inline constexpr std::string_view kIncubatorSprite = "pets/incubator";
inline constexpr std::string_view kHatchingGlow = "summons/incubator_hatching";
inline constexpr std::string_view kReadyGlow = "summons/incubator_ready";
inline constexpr std::string_view kHatchBurst = "summons/hatch_burst";
inline constexpr std::string_view kAccompanyMark = "summons/mark_accompany";
inline constexpr std::string_view kRidingMark = "summons/mark_riding";
// The incubator button: 0 choosing an egg, 1 hatching.
inline constexpr std::array<std::string_view, 2> kButtonSprites{"ui/button_secondary", "ui/button_primary"};

// Feel: how the egg rocks in a working incubator, faster once it is ready, and the
// hatch burst.
inline constexpr float kTimerStepSeconds = 0.2f;
inline constexpr float kRockDegrees = 5.0f;
inline constexpr float kRockSpeed = 3.0f;
inline constexpr float kReadyRockSpeed = 9.0f;
inline constexpr float kBurstSeconds = 0.6f;
inline constexpr float kBurstScale = 2.2f;

// Window.
inline constexpr UiRect kWindowRect{.position = {0.0f, -14.0f}, .size = {580.0f, 300.0f}};
// The two sections are 274 wide at -142 and 142, so they cover -279 to -5 and 5 to 279: a gap of
// 10 between them and 11 to each side of the window.
inline constexpr UiRect kHatcheryRect{.position = {-142.0f, -16.0f}, .size = {274.0f, 236.0f}};
inline constexpr UiRect kPetListRect{.position = {142.0f, -16.0f}, .size = {274.0f, 236.0f}};
inline constexpr UiRect kSectionCaptionRect{
    .anchorMin = {0.5f, 1.0f}, .anchorMax = {0.5f, 1.0f}, .position = {0.0f, -16.0f}, .size = {200.0f, 20.0f}};
inline constexpr TextStyle kCaptionStyle{.fontSize = 14.0f, .bold = true, .color = UiStyle::kPaleGold};
// Steps of 86 with a width of 84 leave 2 between incubators, and the outer edges at 128 stay
// inside the section's half width of 137.
inline constexpr std::array<float, kIncubatorCount> kIncubatorX{-86.0f, 0.0f, 86.0f};
inline constexpr engine::Vec2 kIncubatorSize{84.0f, 184.0f};
inline constexpr float kIncubatorY = -12.0f;
inline constexpr UiRect kIncubatorGlowRect{.position = {0.0f, 30.0f}, .size = {110.0f, 110.0f}};
inline constexpr UiRect kIncubatorPictureRect{.position = {0.0f, 30.0f}, .size = {84.0f, 84.0f}};
inline constexpr UiRect kIncubatorEggRect{.position = {0.0f, 36.0f}, .size = {30.0f, 35.0f}};
inline constexpr UiRect kIncubatorBurstRect{.position = {0.0f, 36.0f}, .size = {60.0f, 60.0f}};
inline constexpr UiRect kTimeTextRect{.position = {0.0f, -30.0f}, .size = {80.0f, 18.0f}};
inline constexpr TextStyle kTimeTextStyle{.fontSize = 13.0f, .bold = true, .color = UiStyle::kGold};
inline constexpr UiRect kIncubatorButtonRect{.position = {0.0f, -62.0f}, .size = {80.0f, 32.0f}};
inline constexpr TextStyle kIncubatorButtonLabel{.fontSize = 11.0f, .bold = true, .color = UiStyle::kCream};

// Pet list: a scrolling grid.
inline constexpr UiRect kPetViewportRect{.position = {0.0f, -14.0f}, .size = {250.0f, 190.0f}};
// Four columns need 6 + 3 * 62 + 56 = 248 of the viewport's 250, so a fifth column or a wider slot
// would be cut off by the mask.
inline constexpr int kPetColumns = 4;
inline constexpr engine::Vec2 kPetSlotSize{56.0f, 70.0f};
// The step from one slot to the next, not the gap: 62 - 56 and 76 - 70 leave 6 both ways.
inline constexpr engine::Vec2 kPetSlotSpacing{62.0f, 76.0f};
inline constexpr float kPetGridPadding = 6.0f;
// The frame takes the upper 78 percent of the slot and kSlotGradeRect the strip below;
// kSlotQuantityRect stands on the same 0.22 line, so the three must move together.
inline constexpr UiRect kSlotFrameRect{.anchorMin = {0.0f, 0.22f}, .anchorMax = {1.0f, 1.0f}, .size = {0.0f, 0.0f}};
inline constexpr UiRect kSlotPictureRect{.anchorMin = {0.1f, 0.1f}, .anchorMax = {0.9f, 0.9f}, .size = {0.0f, 0.0f}};
inline constexpr UiRect kSlotLevelRect{
    .anchorMin = {0.0f, 1.0f}, .anchorMax = {1.0f, 1.0f}, .pivot = {0.5f, 1.0f}, .position = {0.0f, -2.0f},
    .size = {-6.0f, 12.0f}};
inline constexpr UiRect kSlotQuantityRect{
    .anchorMin = {0.0f, 0.22f}, .anchorMax = {1.0f, 0.22f}, .pivot = {0.5f, 0.0f}, .position = {0.0f, 2.0f},
    .size = {-6.0f, 12.0f}};
inline constexpr UiRect kSlotGradeRect{.anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 0.22f}, .size = {0.0f, 0.0f}};
// Centred 6 inside the top right corner with a half size of 10, so the mark hangs 4 over the
// edges. The riding marks of the mount tab use it too.
inline constexpr UiRect kMarkRect{
    .anchorMin = {1.0f, 1.0f}, .anchorMax = {1.0f, 1.0f}, .position = {-6.0f, -6.0f}, .size = {20.0f, 20.0f}};
inline constexpr TextStyle kSlotSmallStyle{.fontSize = 9.0f, .bold = true, .color = UiStyle::kCream};
inline constexpr TextStyle kSlotLevelStyle{
    .fontSize = 9.0f, .bold = true, .color = UiStyle::kCream, .alignment = engine::TextAlignment::MiddleLeft};
inline constexpr TextStyle kSlotQuantityStyle{
    .fontSize = 9.0f, .bold = true, .color = UiStyle::kCream, .alignment = engine::TextAlignment::MiddleRight};

// Egg choice.
inline constexpr UiRect kEggPanelRect{.size = {460.0f, 220.0f}};
// Overlay uses it for the title of each panel it builds, whatever the panel's size.
inline constexpr UiRect kPanelTitleRect{
    .anchorMin = {0.5f, 1.0f}, .anchorMax = {0.5f, 1.0f}, .position = {0.0f, -24.0f}, .size = {260.0f, 22.0f}};
inline constexpr engine::Vec2 kEggSlotSize{64.0f, 104.0f};
// The step between slot centres: six slots take 5 * 70 + 64 = 414 of the panel's 460.
inline constexpr float kEggSlotSpacing = 70.0f;
inline constexpr float kEggSlotY = 0.0f;
inline constexpr UiRect kEggPictureRect{.position = {0.0f, 14.0f}, .size = {40.0f, 47.0f}};
inline constexpr UiRect kEggGradeRect{.position = {0.0f, -24.0f}, .size = {64.0f, 14.0f}};
inline constexpr UiRect kEggQuantityRect{.position = {0.0f, -40.0f}, .size = {64.0f, 14.0f}};
inline constexpr TextStyle kEggTextStyle{.fontSize = 10.0f, .bold = true, .color = UiStyle::kCream};
inline constexpr UiRect kPetEffectButtonRect{
    .anchorMin = {0.5f, 0.0f}, .anchorMax = {0.5f, 0.0f}, .position = {0.0f, 30.0f}, .size = {110.0f, 30.0f}};
inline constexpr UiRect kPetEffectPanelRect{.size = {320.0f, 150.0f}};
inline constexpr UiRect kPanelTextRect{.position = {0.0f, -6.0f}, .size = {280.0f, 96.0f}};
inline constexpr TextStyle kPanelTextStyle{.fontSize = 12.0f, .color = UiStyle::kCream};
inline constexpr ButtonStyle kSmallButtonStyle{.image = UiStyle::kPanelSmall,
                                               .label = {.fontSize = 11.0f, .bold = true, .color = UiStyle::kCream},
                                               .labelRect = kStretch};

// Information window of a hatching incubator.
inline constexpr UiRect kInfoPanelRect{.size = {320.0f, 170.0f}};
inline constexpr UiRect kInfoTextRect{.position = {0.0f, 10.0f}, .size = {280.0f, 60.0f}};
// Measured from the lower edge and shared by the hatch information, the hatch result and the
// companion popup, whose panels differ in height.
inline constexpr UiRect kPanelButtonRect{
    .anchorMin = {0.5f, 0.0f}, .anchorMax = {0.5f, 0.0f}, .position = {0.0f, 32.0f}, .size = {130.0f, 38.0f}};
inline constexpr ButtonStyle kPrimaryStyle{
    .image = UiStyle::kPrimaryImage, .label = UiStyle::kPrimaryLabel, .labelRect = UiStyle::kButtonLabelRect};

// Hatch result.
inline constexpr UiRect kResultPanelRect{.size = {340.0f, 230.0f}};
// The burst is built with this rectangle too, so it shares the frame's centre.
inline constexpr UiRect kResultFrameRect{.position = {-80.0f, 10.0f}, .size = {96.0f, 96.0f}};
inline constexpr UiRect kResultPetRect{.anchorMin = {0.1f, 0.1f}, .anchorMax = {0.9f, 0.9f}, .size = {0.0f, 0.0f}};
// Relative to the frame, on its lower left corner, so the egg moves along with the frame.
inline constexpr UiRect kResultEggRect{
    .anchorMin = {0.0f, 0.0f}, .anchorMax = {0.0f, 0.0f}, .position = {4.0f, 4.0f}, .size = {24.0f, 28.0f}};
inline constexpr UiRect kResultGradeRect{.position = {-80.0f, -50.0f}, .size = {96.0f, 16.0f}};
inline constexpr UiRect kResultDetailRect{.position = {60.0f, 6.0f}, .size = {170.0f, 110.0f}};
inline constexpr TextStyle kResultGradeStyle{.fontSize = 13.0f, .bold = true};
inline constexpr TextStyle kResultDetailStyle{
    .fontSize = 12.0f, .color = UiStyle::kCream, .alignment = engine::TextAlignment::MiddleLeft};

// Companion popup.
inline constexpr UiRect kPetPopupRect{.size = {340.0f, 220.0f}};
inline constexpr UiRect kPopupFrameRect{.position = {-86.0f, 8.0f}, .size = {104.0f, 104.0f}};
// The popup's three pictures all use this rectangle, so they lie on top of one another.
inline constexpr UiRect kPopupPictureRect{.anchorMin = {0.1f, 0.1f}, .anchorMax = {0.9f, 0.9f}, .size = {0.0f, 0.0f}};
inline constexpr UiRect kPopupNameRect{.position = {56.0f, 56.0f}, .size = {180.0f, 20.0f}};
// Level and grade share one row, which is hidden for mounts.
inline constexpr UiRect kPopupLevelRect{.position = {20.0f, 32.0f}, .size = {100.0f, 16.0f}};
inline constexpr UiRect kPopupGradeRect{.position = {100.0f, 32.0f}, .size = {80.0f, 16.0f}};
inline constexpr UiRect kPopupStatRect{.position = {56.0f, -4.0f}, .size = {190.0f, 40.0f}};
inline constexpr TextStyle kPopupNameStyle{.fontSize = 16.0f, .bold = true, .color = UiStyle::kPaleGold};
inline constexpr TextStyle kPopupTextStyle{.fontSize = 12.0f, .bold = true, .color = UiStyle::kCream};

// Mount tab of the inventory window.
inline constexpr float kMountSlotPadding = 8.0f;
// With the padding, the mounts start at x 8, 86, 164 and 242, a gap of 6 apart.
inline constexpr float kMountSlotSpacing = 78.0f;
inline constexpr engine::Vec2 kMountSlotSize{72.0f, 64.0f};
inline constexpr UiRect kMountPictureRect{.anchorMin = {0.06f, 0.06f}, .anchorMax = {0.94f, 0.94f}, .size = {0.0f, 0.0f}};

}  // namespace pet_settings
