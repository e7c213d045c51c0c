/*
 * Holds compile-time constants for the summon window and no state. Several arrays are tables that
 * share an index: grade 0 to 5 for names and box kinds, card 0 for equipment and 1 for eggs, box
 * kind 0 to 3 for states and sprites. Reordering one table means reordering its partners.
 * Positions are offsets with y pointing up; a rect whose two anchors differ stretches with its
 * parent, and its size is then added to that span.
 */
#pragma once
// The summon window as placed by hand: prices, texts, the two summon cards, the chance
// pages, the draw box with its result tiles, and the box animation's timing.
#include <array>
#include <string_view>

#include "core/UiFactory.h"

namespace summon_settings {

// SummonPurchase::kGradeCount carries the same number separately; the two have to change together,
// since a rolled grade indexes the tables by grade.
inline constexpr int kGradeCount = 6;
// The index is the grade that GradeForRoll gives, lowest first: 0 is 일반, 5 is 전설.
inline constexpr std::array<std::string_view, kGradeCount> kGradeNames{"일반", "희귀", "영웅", "유니크", "에픽", "전설"};
inline constexpr std::array<std::string_view, kGradeCount> kEggNames{"일반 알", "희귀 알", "영웅 알",
                                                                     "유니크 알", "에픽 알", "전설 알"};

// Prices and experience: the price 10 is a single draw, anything else a set of 11.
inline constexpr int kSinglePrice = 10;
// 100 is the price of ten single draws but buys 11, so a set holds one extra.
inline constexpr int kSetPrice = 100;
inline constexpr int kSingleCount = 1;
// The tile rows have to hold this many: kTilesPerRow gives 6 + 5 = 11. kSetLabel spells the number
// out too.
inline constexpr int kSetCount = 11;
inline constexpr int kTopLevel = 10;
inline constexpr int kInventoryCapacity = 100;
// With 89 items a set still fits, 89 + 11 = 100; with 90 it would end at 101, one over
// kInventoryCapacity.
inline constexpr int kNearlyFullInventory = 90;

// Sounds by id.
inline constexpr int kRevealSound = 18;
inline constexpr int kBoxOpenSound = 43;
inline constexpr int kUpgradeSound = 39;

// Texts.
inline constexpr std::string_view kWindowTitle = "소환";
inline constexpr std::string_view kNoticeTitle = "안내";
inline constexpr std::string_view kNoJewels = "보석이 부족합니다.\n상점으로 이동하시겠습니까?";
inline constexpr std::string_view kInventoryFull = "인벤토리가 가득 찼습니다.";
// The 100 in the text is written out and does not follow kInventoryCapacity; {0} takes the current
// item count.
inline constexpr std::string_view kInventoryNearlyFull =
    "인벤토리가 거의 다 찼습니다.\n100개 이 후 아이템은 소멸 됩니다.\n현재 아이템 갯수:{0}";
// The promise that no jewels were spent rests on SummonPurchase::Store, which takes the price in
// the same transaction as the draw.
inline constexpr std::string_view kStoreFailed = "소환 결과를 저장하지 못했습니다.\n보석은 사용되지 않았습니다.";
inline constexpr std::string_view kSingleLabel = "1회 소환";
inline constexpr std::string_view kSetLabel = "11회 소환";
inline constexpr std::string_view kLevelMax = "MAX";
inline constexpr std::string_view kExpFormat = "{0}/{1}";
inline constexpr std::string_view kLevelFormat = "Lv.{0}";
inline constexpr std::string_view kPetInfoTitle = "펫 부화하기";
inline constexpr std::string_view kPetInfoText =
    "소환한 펫 알은 [펫]메뉴에서 부화시킬 수 있습니다.\n부화실에서 알을 부화시켜 보세요.\n태어난 펫은 다양한 버프 "
    "효과를 가지고 있습니다.\n펫과 동행하기를 선택하면\n전장에 함께 출전하며, 버프 효과가 적용됩니다.";
inline constexpr std::string_view kTutorialLabel = "첫 소환 무료";
inline constexpr std::string_view kOkLabel = "확인";
inline constexpr std::string_view kChanceLabel = "확률";
inline constexpr std::string_view kChanceTitle = "등급별 확률";
// One line per grade in the order of kGradeNames. The values stand in a text of their own beside
// it, so they need the same six lines in the same order to match up.
inline constexpr std::string_view kChanceNames = "일반\n희귀\n영웅\n유니크\n에픽\n전설";
inline constexpr std::string_view kFreeCaption = "광고 소환";

// Result text lines of an item, shown for stats of at least 0.1, in this order.
inline constexpr float kShownStatMinimum = 0.1f;
inline constexpr std::array<std::string_view, 9> kItemStatLines{
    "공격력              {0:F0}", "방어력              {0:F0}", "체력                  {0:F0}",
    "공격속도          {0:F1}",   "회피확률             {0:F1}", "이동속도          {0:F0}",
    "치명타 확률       {0:F0}%",  "치명타 데미지    {0:F0}%",     "마법 쿨타임        {0:F0}%"};

// The box animation: state names, the grade boxes and where a skipped effect starts.
inline constexpr std::string_view kOpeningState = "DrawBox_Wooden";
// The index is the box kind from kBoxOfGrade: grade 4 gives 2, the golden box. The first entry
// equals kOpeningState. The two sprite tables keep the same order.
inline constexpr std::array<std::string_view, 4> kBoxStates{"DrawBox_Wooden", "DrawBox_Iron", "DrawBox_Golden",
                                                            "DrawBox_Crystal"};
inline constexpr std::string_view kSingleResultState = "Result_Individual";
inline constexpr std::string_view kSetResultState = "Result";
inline constexpr float kSkippedSingleStart = 0.6f;
inline constexpr float kSkippedSetStart = 0.96f;
inline constexpr std::string_view kGradeParameter = "Grade";
inline constexpr std::string_view kSetParameter = "Multie";
inline constexpr std::string_view kStartDrawItemsEvent = "StartDrawItems";
inline constexpr std::string_view kShowButtonsEvent = "showButtons";
inline constexpr float kShakeSeconds = 0.7f;     // the wooden box rattles
inline constexpr float kUpgradeSeconds = 0.45f;  // it bursts into the next box
inline constexpr float kOpenSeconds = 0.9f;      // the lid flies and the light rises
// Box kind by grade: 0-1 wooden, 2-3 iron, 4 golden, 5 crystal.
inline constexpr std::array<int, kGradeCount> kBoxOfGrade{0, 0, 1, 1, 2, 3};
inline constexpr std::array<std::string_view, 4> kClosedBoxSprites{"summons/box_wooden", "summons/box_iron",
                                                                   "summons/box_golden", "summons/box_crystal"};
inline constexpr std::array<std::string_view, 4> kOpenBoxSprites{"summons/box_wooden_open", "summons/box_iron_open",
                                                                 "summons/box_golden_open",
                                                                 "summons/box_crystal_open"};

// Revealing a set: each tile shrinks from 1.8 to 1; grades above 3 shake the box.
inline constexpr float kTileStartScale = 1.8f;
inline constexpr float kTileScaleSpeed = 10.0f;
inline constexpr int kShakeFromGrade = 4;
inline constexpr float kBoxShakeSeconds = 0.3f;
inline constexpr float kBoxShakeMagnitude = 2.0f;
inline constexpr float kAfterRevealSeconds = 0.3f;

// Chance pages slide by one page width.
inline constexpr float kPageWidth = 242.78f;
inline constexpr float kPageSpeed = 3.0f;

// Window.
inline constexpr UiRect kWindowRect{.position = {0.0f, -14.0f}, .size = {580.0f, 300.0f}};
// With cards 268 wide these centres span -274 to -6 and 6 to 274: a gap of 12 between them and 16
// left to each side of the 580 window.
inline constexpr std::array<float, 2> kCardX{-140.0f, 140.0f};
inline constexpr engine::Vec2 kCardSize{268.0f, 236.0f};
inline constexpr float kCardY = -18.0f;
inline constexpr std::array<std::string_view, 2> kCardTitles{"장비 소환", "펫 알 소환"};
inline constexpr std::array<std::string_view, 2> kCardPictures{"summons/box_golden", "pets/egg_3"};
inline constexpr UiRect kCardTitleRect{
    .anchorMin = {0.5f, 1.0f}, .anchorMax = {0.5f, 1.0f}, .position = {0.0f, -18.0f}, .size = {200.0f, 20.0f}};
inline constexpr TextStyle kCardTitleStyle{.fontSize = 15.0f, .bold = true, .color = UiStyle::kPaleGold};
inline constexpr UiRect kCardPictureRect{.position = {-68.0f, 32.0f}, .size = {84.0f, 84.0f}};
inline constexpr UiRect kLevelTextRect{.position = {46.0f, 58.0f}, .size = {120.0f, 20.0f}};
inline constexpr TextStyle kLevelTextStyle{.fontSize = 16.0f, .bold = true, .color = UiStyle::kCream};
inline constexpr UiRect kSliderRect{.position = {46.0f, 34.0f}, .size = {116.0f, 14.0f}};
inline constexpr TextStyle kExpTextStyle{.fontSize = 10.0f, .bold = true, .color = UiStyle::kCream};
inline constexpr UiRect kChanceButtonRect{.position = {46.0f, 8.0f}, .size = {70.0f, 24.0f}};
inline constexpr UiRect kPetInfoButtonRect{
    .anchorMin = {1.0f, 1.0f}, .anchorMax = {1.0f, 1.0f}, .position = {-20.0f, -18.0f}, .size = {22.0f, 22.0f}};
inline constexpr ButtonStyle kSmallButtonStyle{.image = UiStyle::kPanelSmall,
                                               .label = {.fontSize = 11.0f, .bold = true, .color = UiStyle::kCream},
                                               .labelRect = kStretch};
// At 122 wide the buttons cover -125 to -3 and 3 to 125, leaving 6 between them inside a card that
// reaches 134 each way.
inline constexpr std::array<float, 2> kBuyButtonX{-64.0f, 64.0f};
inline constexpr float kBuyButtonY = -48.0f;
inline constexpr engine::Vec2 kBuyButtonSize{122.0f, 40.0f};
inline constexpr UiRect kBuyLabelRect{
    .anchorMin = {0.04f, 0.0f}, .anchorMax = {0.6f, 1.0f}, .position = {0.0f, 2.0f}, .size = {0.0f, -4.0f}};
inline constexpr TextStyle kBuyLabelStyle{.fontSize = 12.0f, .bold = true, .color = UiStyle::kWood};
inline constexpr UiRect kPriceIconRect{
    .anchorMin = {0.6f, 0.5f}, .anchorMax = {0.6f, 0.5f}, .position = {6.0f, 2.0f}, .size = {14.0f, 14.0f}};
// The price begins at 0.67 of 122, about 82, while the jewel reaches to about 86; aligning the
// number to the right keeps it off the icon.
inline constexpr UiRect kPriceTextRect{
    .anchorMin = {0.67f, 0.0f}, .anchorMax = {0.95f, 1.0f}, .position = {0.0f, 2.0f}, .size = {0.0f, -4.0f}};
inline constexpr TextStyle kPriceTextStyle{
    .fontSize = 12.0f, .bold = true, .color = UiStyle::kWood, .alignment = engine::TextAlignment::MiddleRight};
inline constexpr std::string_view kJewelIcon = "ui/currency_1_jewel";
// Fits under the buy buttons: they end at -68, this spans -76 to -108, and the card ends at -118.
inline constexpr UiRect kFreeButtonRect{.position = {0.0f, -92.0f}, .size = {200.0f, 32.0f}};
inline constexpr UiRect kFreeCaptionRect{
    .anchorMin = {0.0f, 0.0f}, .anchorMax = {0.5f, 1.0f}, .position = {8.0f, 2.0f}, .size = {-8.0f, -4.0f}};
inline constexpr UiRect kFreeLabelRect{
    .anchorMin = {0.5f, 0.0f}, .anchorMax = {1.0f, 1.0f}, .position = {-4.0f, 2.0f}, .size = {-8.0f, -4.0f}};
inline constexpr TextStyle kFreeLabelStyle{.fontSize = 12.0f, .bold = true, .color = UiStyle::kCream};
inline constexpr UiRect kTutorialRect{
    .anchorMin = {0.0f, 1.0f}, .anchorMax = {0.0f, 1.0f}, .position = {86.0f, -22.0f}, .size = {130.0f, 30.0f}};

// Chance pages.
inline constexpr UiRect kChancePanelRect{.size = {300.0f, 230.0f}};
inline constexpr UiRect kChanceTitleRect{
    .anchorMin = {0.5f, 1.0f}, .anchorMax = {0.5f, 1.0f}, .position = {0.0f, -22.0f}, .size = {200.0f, 20.0f}};
// The viewport is 202.78 wide, 40 less than a page step, so a page moved by kPageWidth has left it
// completely.
inline constexpr UiRect kPageViewportRect{.position = {0.0f, -10.0f}, .size = {kPageWidth - 40.0f, 150.0f}};
inline constexpr UiRect kPageLevelRect{
    .anchorMin = {0.5f, 1.0f}, .anchorMax = {0.5f, 1.0f}, .position = {0.0f, -12.0f}, .size = {160.0f, 20.0f}};
inline constexpr UiRect kPageNamesRect{.position = {-40.0f, -12.0f}, .size = {80.0f, 120.0f}};
// Same vertical position, size and style as the names, so each value lands on the line of its
// grade.
inline constexpr UiRect kPageValuesRect{.position = {40.0f, -12.0f}, .size = {80.0f, 120.0f}};
inline constexpr TextStyle kPageTextStyle{.fontSize = 13.0f, .color = UiStyle::kCream};
// Arrows 26 wide at 128 start at 115, outside the viewport's edge at 101.39, and end at 141,
// within the panel's 150.
inline constexpr std::array<float, 2> kPageArrowX{-128.0f, 128.0f};
inline constexpr engine::Vec2 kPageArrowSize{26.0f, 40.0f};

// Draw box.
inline constexpr UiRect kStageRect{.position = {0.0f, 40.0f}, .size = {150.0f, 150.0f}};
// Larger than the 150 stage, as is the burst; BuildStage adds no mask, so both show beyond it.
inline constexpr UiRect kGlowRect{.size = {220.0f, 220.0f}};
inline constexpr UiRect kBoxRect{.position = {0.0f, -10.0f}, .size = {120.0f, 110.0f}};
inline constexpr UiRect kBurstRect{.size = {200.0f, 200.0f}};
inline constexpr UiRect kSingleTileRect{.position = {-70.0f, 20.0f}, .size = {100.0f, 124.0f}};
inline constexpr UiRect kResultTextRect{.position = {80.0f, 20.0f}, .size = {170.0f, 140.0f}};
inline constexpr TextStyle kResultTextStyle{
    .fontSize = 12.0f, .color = UiStyle::kCream, .alignment = engine::TextAlignment::MiddleLeft};
inline constexpr engine::Vec2 kTileSize{70.0f, 88.0f};
// Tiles 70 wide leave gaps of 8, and the rows at 76 and -20 leave the same 8 between heights of
// 88.
inline constexpr float kTileSpacing = 78.0f;
inline constexpr std::array<int, 2> kTilesPerRow{6, 5};
inline constexpr std::array<float, 2> kTileRowY{76.0f, -20.0f};
inline constexpr UiRect kOkRect{.position = {150.0f, -128.0f}, .size = {130.0f, 38.0f}};
inline constexpr std::array<float, 2> kRedrawX{-140.0f, -10.0f};
inline constexpr float kRedrawY = -128.0f;
// Spans -211 to 61 and so covers both draw-again buttons, which reach from -201 to 51, while the
// OK button starting at 85 stays free. It has to move with kRedrawX.
inline constexpr UiRect kCoverRect{.position = {-75.0f, -128.0f}, .size = {272.0f, 46.0f}};
inline constexpr engine::Color kCoverColor{0.04f, 0.03f, 0.09f, 0.78f};
inline constexpr engine::Color kBoxShade{0.02f, 0.01f, 0.05f, 0.86f};

// A result tile: the frame fills it; the picture, the star and the two texts on it.
inline constexpr UiRect kTileFrameRect{.anchorMin = {0.0f, 0.25f}, .anchorMax = {1.0f, 1.0f}, .size = {0.0f, 0.0f}};
inline constexpr UiRect kTilePictureRect{
    .anchorMin = {0.12f, 0.12f}, .anchorMax = {0.88f, 0.88f}, .size = {0.0f, 0.0f}};
inline constexpr UiRect kTileSecondLeftRect{
    .anchorMin = {0.02f, 0.3f}, .anchorMax = {0.5f, 0.78f}, .size = {0.0f, 0.0f}};
inline constexpr UiRect kTileSecondRightRect{
    .anchorMin = {0.5f, 0.3f}, .anchorMax = {0.98f, 0.78f}, .size = {0.0f, 0.0f}};
inline constexpr UiRect kTileStarRect{
    .anchorMin = {0.0f, 1.0f}, .anchorMax = {0.0f, 1.0f}, .position = {10.0f, -10.0f}, .size = {18.0f, 18.0f}};
inline constexpr UiRect kTileGradeRect{
    .anchorMin = {0.0f, 0.12f}, .anchorMax = {1.0f, 0.25f}, .size = {0.0f, 0.0f}};
// The extra 8 makes the name 78 wide, exactly kTileSpacing, so neighbouring names meet without
// overlapping.
inline constexpr UiRect kTileNameRect{.anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 0.12f}, .size = {8.0f, 0.0f}};
inline constexpr TextStyle kTileGradeStyle{.fontSize = 10.0f, .bold = true};
inline constexpr TextStyle kTileNameStyle{.fontSize = 9.0f, .bold = true, .color = UiStyle::kCream};
inline constexpr std::string_view kStarSprite = "summons/star";
inline constexpr std::string_view kGlowSprite = "summons/glow";
inline constexpr std::string_view kBurstSprite = "summons/burst";
inline constexpr std::string_view kCardBackSprite = "summons/card_back";

}  // namespace summon_settings
