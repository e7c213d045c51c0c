/*
 * Gathers the fixed numbers, picture names and Korean texts the inventory window and the item
 * popup are built from, so that placing and wording can change without touching behaviour. Nearly
 * everything is a compile-time constant; three small functions turn an index or a count into a
 * position or a height. Several arrays are parallel and read by index: equipment slot 0 to 7, stat
 * 0 to 4, grade 0 to 5. Their order is therefore part of their meaning, and an entry moved in one
 * must move in its companions too. InventoryManager formats some texts, so their placeholders and
 * line breaks matter as well.
 */
#pragma once
// The inventory window and the item popup as placed by hand: rectangles, styles,
// colours, pictures and the texts they show.
#include <array>
#include <string_view>

#include "core/UiFactory.h"

namespace EquipmentLayout {

inline constexpr int kCanvasSortingOrder = 5;  // over the lobby, under its alerts

// Pictures.
inline constexpr std::string_view kCoinIcon = "ui/currency_0_coin";
// The check window and its alert show this picture when dismantling and the coin when selling.
inline constexpr std::string_view kStoneIcon = "ui/currency_2_enhance_stone";
inline constexpr std::string_view kHolyWaterIcon = "ui/currency_3_holy_water";
inline constexpr std::string_view kFairyDustIcon = "ui/currency_4_fairy_dust";
// Also the picture of the question that asks before items are equipped automatically.
inline constexpr std::string_view kAutoEquipIcon = "equipment/icon_auto_equip";
inline constexpr std::string_view kBetterMark = "equipment/mark_better";
inline constexpr std::string_view kSelectMark = "equipment/mark_select";
inline constexpr std::string_view kEquipMark = "equipment/mark_equipped";
inline constexpr std::string_view kSlotBackground = "equipment/slot_bg";
inline constexpr std::string_view kSparkle = "equipment/fx_sparkle";
inline constexpr std::string_view kCrack = "equipment/fx_crack";
inline constexpr std::string_view kLight = "equipment/fx_light";
inline constexpr std::string_view kHeroStage = "equipment/hero_stage";
inline constexpr std::string_view kSwitchIcon = "equipment/icon_switch";
// The silhouette each empty equipment slot shows, by slot.
inline constexpr std::array<std::string_view, 8> kSlotSilhouettes{
    "equipment/slot_hand_sword", "equipment/slot_hand_shield", "equipment/slot_armour", "equipment/slot_helmet",
    "equipment/slot_gloves",     "equipment/slot_ring",        "equipment/slot_ring",   "equipment/slot_necklace"};
// The hand slots' icons per hero: the sword fighter's sword and shield, the archer's bow and quiver.
inline constexpr std::array<std::array<std::string_view, 2>, 2> kHandIcons{{
    {"equipment/slot_hand_sword", "equipment/slot_hand_shield"},
    {"equipment/slot_hand_bow", "equipment/slot_hand_quiver"},
}};

// Colours.
inline constexpr engine::Color kCountColor = engine::Color::White();
// Used from EquipRules::kCapacity upwards: 99 items still show in kCountColor, 100 and more in
// this one.
inline constexpr engine::Color kCountFullColor = engine::Color::FromBytes(0xff, 0x4d, 0x4d);
inline constexpr engine::Color kShortColor = engine::Color::FromBytes(0xff, 0x4d, 0x4d);
inline constexpr engine::Color kDisabledText{0.55f, 0.55f, 0.6f, 1.0f};
inline constexpr engine::Color kDim = engine::Color::FromBytes(0x1a, 0x14, 0x33);
inline constexpr engine::Color kInset{0.06f, 0.05f, 0.12f, 0.55f};

// Stats panel factors (shown values only).
inline constexpr float kPanelAtkFactor = 1.1f;
// The stored stat stays unscaled and the product is shown without decimals, so a stored attack
// speed of 1.2 becomes 13.2 and reads 13.
inline constexpr float kPanelAtkSpdFactor = 11.0f;
inline constexpr float kPanelSpdFactor = 1.1f;

// The window.
inline constexpr std::string_view kWindowTitle = "인벤토리";
inline constexpr UiRect kWindowRect{.position = {0.0f, -6.0f}, .size = {632.0f, 346.0f}};
// Both anchors sit on the parent's top right corner, so the negative offsets lead inwards and the
// button keeps to that corner if the window changes size.
inline constexpr UiRect kCloseRect{
    .anchorMin = {1.0f, 1.0f}, .anchorMax = {1.0f, 1.0f}, .position = {-16.0f, -16.0f}, .size = {30.0f, 30.0f}};
inline constexpr UiRect kRibbonRect{
    .anchorMin = {0.5f, 1.0f}, .anchorMax = {0.5f, 1.0f}, .position = {0.0f, -2.0f}, .size = {220.0f, 44.0f}};
inline constexpr UiRect kRibbonTextRect{.position = {0.0f, 4.0f}, .size = {150.0f, 24.0f}};
inline constexpr TextStyle kRibbonText{.fontSize = 16.0f, .bold = true, .color = UiStyle::kCream};

// Hero side: the figure on its stage between two columns of equipment slots.
inline constexpr UiRect kHeroPanelRect{.position = {-168.0f, -14.0f}, .size = {268.0f, 296.0f}};
inline constexpr UiRect kStageRect{.position = {0.0f, 38.0f}, .size = {124.0f, 150.0f}};
inline constexpr UiRect kFigureRect{.position = {0.0f, -52.0f}, .size = {120.0f, 150.0f}};
inline constexpr float kFigureScale = 3.2f;
inline constexpr engine::Vec2 kEquipSlotSize{42.0f, 42.0f};
// By equipment slot: even slots run down the left side, odd ones down the right. Rows are 45 apart
// for slots of 42, which leaves a gap of 3.
inline constexpr std::array<engine::Vec2, 8> kEquipSlotPositions{{
    {-100.0f, 104.0f}, {100.0f, 104.0f}, {-100.0f, 59.0f}, {100.0f, 59.0f},
    {-100.0f, 14.0f},  {100.0f, 14.0f},  {-100.0f, -31.0f}, {100.0f, -31.0f}}};
// By equipment slot like the positions above. Slots 5 and 6 carry the same name because both take
// rings.
inline constexpr std::array<std::string_view, 8> kEquipSlotNames{"오른손", "왼손", "갑옷", "투구",
                                                                 "장갑",   "반지", "반지", "목걸이"};
inline constexpr UiRect kHeroNameRect{.position = {0.0f, 130.0f}, .size = {140.0f, 18.0f}};
inline constexpr TextStyle kHeroNameStyle{.fontSize = 13.0f, .bold = true, .color = UiStyle::kPaleGold};

// Stats panel: five labelled values in two columns.
inline constexpr UiRect kStatsRect{.position = {0.0f, -85.0f}, .size = {252.0f, 56.0f}};
// The order is that of the values InventoryManager::UpdateStatInfo fills in: ATK, DEF, MaxHP,
// ATKSPD, SPD. Labels, icons and values pair up by index alone.
inline constexpr std::array<std::string_view, 5> kStatLabels{"공격력", "방어력", "체력", "공격속도", "이동속도"};
inline constexpr std::array<std::string_view, 5> kStatIcons{"equipment/stat_attack", "equipment/stat_defence",
                                                            "equipment/stat_health", "equipment/stat_attack_speed",
                                                            "equipment/stat_speed"};
// Fills row by row: i % 2 picks the column, i / 2 the row. Stat 3 lands at (62, 0) and stat 4 at
// (-62, -16), so the last row has its right half free.
inline constexpr engine::Vec2 StatPosition(int i) { return {-62.0f + 124.0f * static_cast<float>(i % 2), 16.0f - 16.0f * static_cast<float>(i / 2)}; }
inline constexpr TextStyle kStatLabelStyle{
    .fontSize = 11.0f, .color = UiStyle::kPaleGold, .alignment = engine::TextAlignment::MiddleLeft};
inline constexpr TextStyle kStatValueStyle{
    .fontSize = 12.0f, .bold = true, .color = UiStyle::kCream, .alignment = engine::TextAlignment::MiddleRight};

// The two buttons mirror each other: centres at -64 and 64 with a width of 112 leave 16 between
// them.
inline constexpr UiRect kSwitchRect{.position = {-64.0f, -130.0f}, .size = {112.0f, 28.0f}};
inline constexpr UiRect kAutoEquipRect{.position = {64.0f, -130.0f}, .size = {112.0f, 28.0f}};
inline constexpr std::string_view kSwitchLabel = "영웅 변경";
inline constexpr std::string_view kAutoEquipLabel = "자동장착";

// Item side: filter tabs, the scrolling grid, the count and the buttons under it.
inline constexpr UiRect kItemPanelRect{.position = {140.0f, -14.0f}, .size = {336.0f, 296.0f}};
// `index` is the filter value, not the place in the row: an item shows under a tab when its `Slot`
// equals that number.
struct Tab {
    int index;
    std::string_view name;
    std::string_view label;
};
// There is no tab 1 or 6: those are second equipment slots, whose items have kind 0 (hand) and 5
// (ring). The first entry, -1, matches no item kind and stands for everything; the last, 8, lies
// beyond the equipment kinds.
inline constexpr std::array<Tab, 8> kTabs{{{-1, "All", "전체"},
                                           {0, "Hand", "무기"},
                                           {2, "Armour", "갑옷"},
                                           {3, "Helmet", "투구"},
                                           {4, "Gloves", "장갑"},
                                           {5, "Ring", "반지"},
                                           {7, "Necklace", "목걸이"},
                                           {8, "Mount", "탈것"}}};
inline constexpr engine::Vec2 kTabSize{40.0f, 24.0f};
inline constexpr float kTabsY = 130.0f;
// With a step of kTabSpacing the eighth tab lands at -147 + 7 x 42 = 147, so the row is centred.
// Another tab or another step needs a new start value.
inline constexpr float kTabsX = -147.0f;
inline constexpr float kTabSpacing = 42.0f;
// The anchors stretch over the whole tab, so the size is a difference from the parent's: 2
// narrower and 4 lower than the tab.
inline constexpr UiRect kTabLabelRect{
    .anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 1.0f}, .position = {0.0f, 2.0f}, .size = {-2.0f, -4.0f}};
inline constexpr TextStyle kTabLabel{.fontSize = 10.0f, .bold = true, .color = UiStyle::kCream};

// The width follows from the grid: 6 columns x 53 plus a padding of 4 on both sides is 326.
// Changing the columns, the cell or the padding means changing this too. Four full rows fit in the
// height.
inline constexpr UiRect kListRect{.position = {0.0f, 4.0f}, .size = {326.0f, 224.0f}};
inline constexpr int kListColumns = 6;
inline constexpr float kCell = 53.0f;
inline constexpr engine::Vec2 kItemViewSize{48.0f, 48.0f};
inline constexpr float kListPadding = 4.0f;
// The top-left of the `n`-th shown item, measured from the content's top-left corner.
inline constexpr engine::Vec2 ListCellPosition(int n) {
    // The half cell moves the point to the middle of the cell, and y is negative because the rows
    // run downwards. Item 0 is at (30.5, -30.5); item 7 is in column 1 of row 1, at (83.5, -83.5).
    return {kListPadding + kCell * 0.5f + kCell * static_cast<float>(n % kListColumns),
            -(kListPadding + kCell * 0.5f + kCell * static_cast<float>(n / kListColumns))};
}
// Adding kListColumns - 1 before dividing rounds a started row up: 7 items make (7 + 5) / 6 = 2
// rows and a height of 8 + 106 = 114. With no items only the padding, 8, remains.
inline constexpr float ListContentHeight(int shown) {
    return kListPadding * 2.0f + kCell * static_cast<float>((shown + kListColumns - 1) / kListColumns);
}
inline constexpr std::string_view kEmptyNotice = "보유한 장비가 없습니다.\n전투에서 장비를 획득해 보세요!";

inline constexpr UiRect kCountRect{.position = {-132.0f, -130.0f}, .size = {64.0f, 22.0f}};
// Has no colour of its own, because InventoryManager::ShowCount sets it with every count.
inline constexpr TextStyle kCountStyle{.fontSize = 13.0f, .bold = true};
inline constexpr UiRect kStoneInfoRect{.position = {-84.0f, -130.0f}, .size = {26.0f, 26.0f}};
inline constexpr UiRect kSellRect{.position = {48.0f, -130.0f}, .size = {72.0f, 28.0f}};
inline constexpr UiRect kDismantleRect{.position = {124.0f, -130.0f}, .size = {72.0f, 28.0f}};
// The three buttons of 72 stand 76 apart, at -28, 48 and 124, so neighbours are 4 apart.
inline constexpr UiRect kCancelMultiRect{.position = {-28.0f, -130.0f}, .size = {72.0f, 28.0f}};
inline constexpr std::string_view kSellLabel = "판매";
inline constexpr std::string_view kDismantleLabel = "분해";
inline constexpr std::string_view kCancelMultiLabel = "선택 취소";
// Shown only in test play; InventoryManager::Start decides that once.
inline constexpr UiRect kTestPanelRect{.position = {0.0f, 162.0f}, .size = {120.0f, 26.0f}};
inline constexpr std::string_view kTestLabel = "테스트: 장비 추가";

inline constexpr UiRect kNoticeRect{.position = {0.0f, -92.0f}, .size = {250.0f, 30.0f}};
inline constexpr std::string_view kBestEquippedNotice = "이미 가장 좋은 장비를 장착하고 있습니다.";
inline constexpr std::string_view kCantSelectNotice = "장착 중인 장비는 선택할 수 없습니다.";
// One countdown serves both notices, so showing the second restarts the time of the first.
inline constexpr float kNoticeSeconds = 1.6f;

// The several-items confirmation window.
inline constexpr UiRect kCheckWindowRect{.size = {400.0f, 236.0f}};
inline constexpr UiRect kCheckPreviewRect{.position = {0.0f, 36.0f}, .size = {360.0f, 52.0f}};
inline constexpr float kPreviewSpacing = 50.0f;
// Appears when more items are selected than the window has previews for. The cost still sums over
// the whole selection.
inline constexpr UiRect kMoreSelectedRect{.position = {0.0f, 2.0f}, .size = {360.0f, 16.0f}};
inline constexpr std::string_view kMoreSelectedText = "외 선택한 장비가 더 있습니다.";
inline constexpr UiRect kCheckDescriptionRect{.position = {0.0f, -30.0f}, .size = {360.0f, 40.0f}};
inline constexpr UiRect kCheckCostRect{.position = {-60.0f, -84.0f}, .size = {130.0f, 38.0f}};
inline constexpr UiRect kCheckButtonRect{.position = {80.0f, -84.0f}, .size = {120.0f, 38.0f}};

// The item popup.
inline constexpr UiRect kPopupRect{.position = {0.0f, -6.0f}, .size = {420.0f, 262.0f}};
inline constexpr engine::Vec2 kPopupAddSize{35.0f, 0.0f};
inline constexpr engine::Vec2 kPictureBlockPos{-128.0f, 40.0f};
// Compared with the plain positions, the Upgrade pair moves the picture block 12 to the left and
// the text block 10 to the right, which widens the space between them from 23 to 45.
inline constexpr engine::Vec2 kPictureBlockUpgradePos{-140.0f, 40.0f};
inline constexpr engine::Vec2 kTextBlockPos{70.0f, 20.0f};
inline constexpr engine::Vec2 kTextBlockUpgradePos{80.0f, 20.0f};
inline constexpr engine::Vec2 kPictureBlockSize{110.0f, 150.0f};
inline constexpr engine::Vec2 kTextBlockSize{240.0f, 150.0f};
inline constexpr engine::Vec2 kPictureHome{0.0f, 14.0f};  // the picture's place in its block
inline constexpr float kPopupPictureScale = 2.1f;
inline constexpr float kListPictureScale = 0.85f;
inline constexpr float kEquipSlotPictureScale = 0.85f;
inline constexpr float kPreviewPictureScale = 0.9f;
inline constexpr float kShakeSeconds = 0.75f;
inline constexpr float kShakeMagnitude = 2.0f;
// Equals EquipRules::kHighestLevel, the level shown as +100, but is written out separately; the
// two have to change together.
inline constexpr int kSliderMax = 101;

// Popup texts.
inline constexpr std::string_view kEquipLabel = "장착";
inline constexpr std::string_view kUnEquipLabel = "장착해제";
inline constexpr std::string_view kEnhanceLabel = "강화";
inline constexpr std::string_view kAutoEnhanceLabel = "자동강화";
inline constexpr std::string_view kStopAutoLabel = "자동강화 중단";
inline constexpr std::string_view kStartAutoLabel = "시작";
// Hands and rings are the kinds that fit two equipment slots, hence a name for both places and a
// question which one to use.
inline constexpr std::string_view kRightHand = "오른손";
inline constexpr std::string_view kLeftHand = "왼손";
inline constexpr std::string_view kRingOne = "반지 1";
inline constexpr std::string_view kRingTwo = "반지 2";
inline constexpr std::string_view kChooseHand = "장착할 손을 선택하세요";
inline constexpr std::string_view kChooseRing = "장착할 반지 칸을 선택하세요";
inline constexpr std::string_view kCongratulation = "축하합니다!";
inline constexpr std::string_view kLevelDropped = "레벨이 하락했습니다.";
inline constexpr std::string_view kTargetTitle = "목표 레벨";
// Indexed by an item's Grade. EquipRules::kHighGrade is 3, so the last three names are the grades
// that bring up the high grade warning. An empty slot has grade -1 and must not be looked up here.
inline constexpr std::array<std::string_view, 6> kGradeNames{"일반", "희귀", "영웅", "유니크", "에픽", "전설"};

// Shared texts of the window.
inline constexpr std::string_view kNoticeTitle = "알림";
inline constexpr std::string_view kAutoEquipTitle = "자동장착";
inline constexpr std::string_view kAutoEquipQuestion = "가장 높은 능력치의 장비를\n 자동으로 장착하시겠습니까?";
inline constexpr std::string_view kSwitchTitle = "업데이트 예정";
inline constexpr std::string_view kSwitchText =
    "궁수, 창술사, 도끼술사 등\n다양한 무기와 클래스의\n업데이트를 준비하고 있습니다.";
inline constexpr std::string_view kStoneInfoTitle = "강화석";
inline constexpr std::string_view kStoneInfoText =
    "각 장비를 51레벨 이상으로 강화할 때,\n일정량의 강화석이 재료로 소모됩니다.\n강화석은 장비 분해를 통해 획득할 수 "
    "있으며,\n 분해하는 장비의 레벨에 따라\n획득하는 수량이 달라집니다.";
// Shown in place of the check window when sell or dismantle is pressed with nothing selected.
inline constexpr std::string_view kSellHint = "판매할 장비를 꾹 누르고 있으면\n다중 선택이 가능합니다.";
inline constexpr std::string_view kDismantleHint = "분해할 장비를 꾹 누르고 있으면\n다중 선택이 가능합니다.";
inline constexpr std::string_view kSellWindowTitle = "판  매";
inline constexpr std::string_view kDismantleWindowTitle = "분  해";
inline constexpr std::string_view kSellCaption = "판매";
inline constexpr std::string_view kDismantleCaption = "분해";
inline constexpr std::string_view kSellTitle = "장비 판매";
inline constexpr std::string_view kDismantleTitle = "장비 분해";
// {0} becomes the number of selected items, so three of them read "장비 3종을". The texts for one item
// below have the number written in and need no formatting.
inline constexpr std::string_view kSellManyText = "장비 {0}종을 판매 하시겠습니까?\n판매 후에는 장비를 복구할 수 없습니다.";
inline constexpr std::string_view kDismantleManyText =
    "장비 {0}종을 분해 하시겠습니까?\n분해 후에는 장비를 복구할 수 없습니다.";
inline constexpr std::string_view kSellOneText = "장비 1종을 판매 하시겠습니까?\n판매 후에는 장비를 복구할 수 없습니다.";
inline constexpr std::string_view kDismantleOneText =
    "장비 1종을 분해 하시겠습니까?\n분해 후에는 장비를 복구할 수 없습니다.";
// Replaces the text of the open question while its button keeps its action. The <b> tags are
// markup for the text display and have to stay in pairs.
inline constexpr std::string_view kSellEnhancedWarning =
    "판매하려는 장비 중 <b>강화된 장비</b>가 포함되어있습니다.\n\n정말 판매하시겠습니까?";
inline constexpr std::string_view kDismantleEnhancedWarning =
    "분해하려는 장비 중 <b>강화된 장비</b>가 포함되어있습니다.\n\n정말 분해하시겠습니까?";
inline constexpr std::string_view kSellHighGradeWarning =
    "판매하려는 장비 중 <b>높은 등급의 장비</b>가 포함되어있습니다.\n\n정말 판매하시겠습니까?";
inline constexpr std::string_view kDismantleHighGradeWarning =
    "분해하려는 장비 중 <b>높은 등급의 장비</b>가 포함되어있습니다.\n\n정말 분해하시겠습니까?";
inline constexpr std::string_view kSoldTitle = "판매 성공";
inline constexpr std::string_view kSoldText = "장비를 성공적으로 판매하였습니다.";
inline constexpr std::string_view kDismantledTitle = "분해 성공";
inline constexpr std::string_view kDismantledText = "장비를 성공적으로 분해하였습니다.";

}  // namespace EquipmentLayout
