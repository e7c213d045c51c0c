/*
 * Compile-time constants for the shop, the battle pass and the guide quests: rule numbers, the
 * goods behind each shop title, and the rectangles, sprites and text styles of the windows. Shop
 * code finds a row's entry in kGrants by title, then credits its currency and amount and shows its
 * icon. Several values depend on one another, such as the free titles and their kGrants entries,
 * or the pass rows and the labels beside them, and have to be changed together.
 */
#pragma once
// The shop, the battle pass and the guide quest panel as placed by hand: what each
// shop title grants, the pictures of goods and rewards, and the windows' layouts.
#include <array>
#include <string_view>

#include "core/UiFactory.h"
#include "lobby/LobbyDock.h"

namespace ShopLayout {

// ---------------------------------------------------------------- goods

enum class Currency { Coin = 0, Jewel = 1, EnhanceStone = 2, HolyWater = 3, FairyDust = 4 };

// What a shop title gives. Horses are not listed: their title names the mount.
struct Grant {
    // Compared whole with the shop row's Title, so a different space or comma makes the lookup
    // fail. A jewel purchase without a match is refused unless the row is a horse.
    std::string_view title;
    // Selects which GoodsManager setter receives the amount.
    Currency currency;
    int amount;
    std::string_view icon;
};

// The lookup returns the first match, so titles have to be unique. Adding an entry means raising
// the count too: with more entries than the count the table does not compile.
inline constexpr std::array<Grant, 11> kGrants{{
    {.title = "보석 10개", .currency = Currency::Jewel, .amount = 10, .icon = "shop/goods_jewel_pile"},
    {.title = "200 코인", .currency = Currency::Coin, .amount = 200, .icon = "shop/goods_coin_pile"},
    {.title = "코인 2,000개", .currency = Currency::Coin, .amount = 2000, .icon = "shop/goods_coin_pile"},
    {.title = "코인 11,000개", .currency = Currency::Coin, .amount = 11000, .icon = "shop/goods_coin_sack"},
    {.title = "코인 60,000개", .currency = Currency::Coin, .amount = 60000, .icon = "shop/goods_coin_chest"},
    {.title = "강화석 50개", .currency = Currency::EnhanceStone, .amount = 50, .icon = "ui/currency_2_enhance_stone"},
    {.title = "강화석 300개", .currency = Currency::EnhanceStone, .amount = 300, .icon = "ui/currency_2_enhance_stone"},
    {.title = "성수 5개", .currency = Currency::HolyWater, .amount = 5, .icon = "ui/currency_3_holy_water"},
    {.title = "성수 30개", .currency = Currency::HolyWater, .amount = 30, .icon = "ui/currency_3_holy_water"},
    {.title = "페어리 더스트 5개", .currency = Currency::FairyDust, .amount = 5, .icon = "ui/currency_4_fairy_dust"},
    {.title = "페어리 더스트 30개", .currency = Currency::FairyDust, .amount = 30, .icon = "ui/currency_4_fairy_dust"},
}};

// The free jewels also count toward the guide quest of the free shop item.
inline constexpr std::string_view kFreeJewelTitle = "보석 10개";
// Has to match its kGrants title exactly: ClaimFree compares the two to decide whether to report
// an ad view.
inline constexpr std::string_view kFreeCoinTitle = "200 코인";
inline constexpr std::string_view kFreeCoinAdPosition = "Get_Coin_ad";
// A quest number in the guide chain. Granting the free jewels adds one count to it, and pressing
// the hint during this quest also switches the shop to the jewel tab.
inline constexpr int kFreeShopQuest = 14;

// ---------------------------------------------------------------- shop rules

inline constexpr int kFullDailyClaims = 5;
inline constexpr int kClaimWaitMinutes = 10;
inline constexpr float kSlotSettleSeconds = 0.03f;
// At this many items or more, InvenCheck refuses on every call.
inline constexpr int kFullInventory = 100;
inline constexpr int kNearlyFullInventory = 90;
// The position is the horse's petIndex, clamped to 0..3 before use, so index 1 is reported as Red.
// The order has to follow the pet indices.
inline constexpr std::array<std::string_view, 4> kHorseColours{"Brown", "Red", "White", "Black"};

// ---------------------------------------------------------------- lobby dock

inline constexpr int kShopDockPlace = 3;
inline constexpr DockButton kShopDockButton{
    .name = "Shop", .icon = "ui/dock_shop", .caption = "상점", .kind = KindofButton::Shop};
inline constexpr int kPassDockPlace = 4;
// No kind is given here, so that member keeps the default DockButton gives it.
inline constexpr DockButton kPassDockButton{.name = "Pass", .icon = "ui/dock_pass", .caption = "패스"};

// ---------------------------------------------------------------- shop window

inline constexpr std::string_view kShopTitle = "상점";
inline constexpr UiRect kShopWindowRect{.position = {0.0f, -10.0f}, .size = {600.0f, 320.0f}};

// type identifies a tab by number. The jewel tab's 1 is repeated in kJewelShopTab, so renumbering
// it means changing both.
struct Tab {
    int type;
    std::string_view label;
    std::string_view icon;
};
inline constexpr std::array<Tab, 4> kTabs{{
    {.type = 1, .label = "보석", .icon = "ui/currency_1_jewel"},
    {.type = 2, .label = "코인", .icon = "ui/currency_0_coin"},
    {.type = 3, .label = "강화", .icon = "ui/currency_2_enhance_stone"},
    {.type = 4, .label = "말", .icon = "shop/tab_horse"},
}};
inline constexpr std::string_view kTabOn = "shop/tab_on";
inline constexpr std::string_view kTabOff = "shop/tab_off";
inline constexpr engine::Vec2 kTabSize{96.0f, 30.0f};
inline constexpr float kFirstTabX = -222.0f;
// Six units more than the tab's width of 96, which is the gap between neighbours. Four tabs
// starting at -222 have their centres at -222, -120, -18 and 84.
inline constexpr float kTabSpacing = 102.0f;
inline constexpr float kTabY = 104.0f;
inline constexpr UiRect kTabIconRect{
    .anchorMin = {0.0f, 0.5f}, .anchorMax = {0.0f, 0.5f}, .position = {18.0f, 1.0f}, .size = {20.0f, 20.0f}};
// Starts where the icon ends. In a 96-wide tab the icon covers -40 to -20 from the centre, and the
// label covers -20 to 40.
inline constexpr UiRect kTabLabelRect{.position = {10.0f, 1.0f}, .size = {60.0f, 20.0f}};
inline constexpr TextStyle kTabLabelStyle{.fontSize = 13.0f, .bold = true, .color = UiStyle::kCream};

// Each tab is a strip of slots that scrolls sideways.
inline constexpr UiRect kListRect{.position = {0.0f, -30.0f}, .size = {560.0f, 236.0f}};
inline constexpr float kSlotGap = 10.0f;
// Leaves 16 units of the 236-high list free, 8 above and 8 below when the slot is centred.
inline constexpr float kSlotHeight = 220.0f;
inline constexpr float kNormalSlotWidth = 130.0f;
inline constexpr float kWideSlotWidth = 265.0f;

// One slot.
inline constexpr ImageStyle kSlotFrame{.sprite = "shop/slot_frame", .border = {14.0f, 14.0f, 14.0f, 14.0f}};
// Stretches with the slot: the width of -16 keeps 8 units free on each side, so the name gets 114
// units in a normal slot and 249 in a wide one.
inline constexpr UiRect kSlotNameRect{
    .anchorMin = {0.0f, 1.0f}, .anchorMax = {1.0f, 1.0f}, .position = {0.0f, -20.0f}, .size = {-16.0f, 20.0f}};
inline constexpr TextStyle kSlotNameStyle{.fontSize = 13.0f, .bold = true, .color = UiStyle::kPaleGold};
// Covers 37 to 107 units below the slot's top edge. The name above ends at 30 and the detail text
// below starts at 112, so a taller icon would run into one of them.
inline constexpr UiRect kSlotIconRect{
    .anchorMin = {0.5f, 1.0f}, .anchorMax = {0.5f, 1.0f}, .position = {0.0f, -72.0f}, .size = {70.0f, 70.0f}};
// The lower parts stack upwards from the slot's bottom edge: the button takes 11 to 45, the count
// 49 to 63 and this text 64 to 108. One more unit of height on the count would touch the detail.
inline constexpr UiRect kSlotDetailRect{
    .anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 0.0f}, .position = {0.0f, 86.0f}, .size = {-16.0f, 44.0f}};
inline constexpr TextStyle kSlotDetailStyle{.fontSize = 9.0f, .color = UiStyle::kCream};
inline constexpr UiRect kSlotCountRect{
    .anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 0.0f}, .position = {0.0f, 56.0f}, .size = {-16.0f, 14.0f}};
inline constexpr TextStyle kSlotCountStyle{.fontSize = 11.0f, .bold = true, .color = UiStyle::kGold};
inline constexpr UiRect kSlotButtonRect{
    .anchorMin = {0.5f, 0.0f}, .anchorMax = {0.5f, 0.0f}, .position = {0.0f, 28.0f}, .size = {108.0f, 34.0f}};
// Narrower than the button by 24 and moved 8 to the right, away from the jewel icon at the left
// edge. In a 108-wide button it runs from 20 to 104.
inline constexpr UiRect kSlotButtonLabelRect{
    .anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 1.0f}, .position = {8.0f, 2.0f}, .size = {-24.0f, -4.0f}};
inline constexpr UiRect kSlotJewelRect{
    .anchorMin = {0.0f, 0.5f}, .anchorMax = {0.0f, 0.5f}, .position = {16.0f, 2.0f}, .size = {18.0f, 18.0f}};
inline constexpr UiRect kFreeBadgeRect{
    .anchorMin = {0.0f, 1.0f}, .anchorMax = {0.0f, 1.0f}, .position = {22.0f, -46.0f}, .size = {40.0f, 22.0f}};
inline constexpr std::string_view kFreeBadge = "shop/badge_free";
// Fits beside the free badge even in a normal slot: of its 130 units the free badge takes 2 to 42
// and this one 71 to 129.
inline constexpr UiRect kDiscountBadgeRect{
    .anchorMin = {1.0f, 1.0f}, .anchorMax = {1.0f, 1.0f}, .position = {-30.0f, -46.0f}, .size = {58.0f, 22.0f}};
inline constexpr std::string_view kDiscountBadge = "shop/badge_discount";
inline constexpr UiRect kDiscountTextRect{.position = {0.0f, 1.0f}, .size = {54.0f, 16.0f}};
inline constexpr TextStyle kBadgeTextStyle{.fontSize = 9.0f, .bold = true, .color = UiStyle::kCream};

// Confirmation of a jewel purchase.
inline constexpr std::string_view kBuyTitle = "구매 확인";
inline constexpr UiRect kBuyWindowRect{.size = {320.0f, 230.0f}};
inline constexpr UiRect kBuyItemFrameRect{.position = {0.0f, 36.0f}, .size = {120.0f, 84.0f}};
// Same position as the narrow frame, because ShowBuyPopup changes only the size when it switches
// between the two.
inline constexpr UiRect kBuyItemWideFrameRect{.position = {0.0f, 36.0f}, .size = {220.0f, 84.0f}};
// Multiplies kBuyIconRect's size, so the icon is shown at 72 by 72, which still fits the 84-high
// item frame.
inline constexpr float kBuyIconScale = 1.5f;
inline constexpr UiRect kBuyIconRect{.size = {48.0f, 48.0f}};
// Its top edge is at -8, just below the item frame, which ends at 36 - 42 = -6.
inline constexpr UiRect kBuyDetailRect{.position = {0.0f, -28.0f}, .size = {280.0f, 40.0f}};
inline constexpr TextStyle kBuyDetailStyle{.fontSize = 11.0f, .color = UiStyle::kCream};
inline constexpr UiRect kBuyOkRect{
    .anchorMin = {0.5f, 0.0f}, .anchorMax = {0.5f, 0.0f}, .position = {0.0f, 30.0f}, .size = {150.0f, 40.0f}};
inline constexpr UiRect kBuyCostIconRect{
    .anchorMin = {0.0f, 0.5f}, .anchorMax = {0.0f, 0.5f}, .position = {24.0f, 2.0f}, .size = {22.0f, 22.0f}};

// ---------------------------------------------------------------- info and reward popups

inline constexpr UiRect kInfoWindowRect{.size = {300.0f, 170.0f}};
inline constexpr UiRect kInfoTextRect{.position = {0.0f, 26.0f}, .size = {260.0f, 44.0f}};
inline constexpr TextStyle kInfoTextStyle{.fontSize = 13.0f, .color = UiStyle::kCream};
// The button's top is 49 above the window's bottom, or -36 from the centre of a 170-high window.
// That is exactly where kInfoActionRect ends (-20 - 16), so neither can grow towards the other.
inline constexpr UiRect kInfoOkRect{
    .anchorMin = {0.5f, 0.0f}, .anchorMax = {0.5f, 0.0f}, .position = {0.0f, 30.0f}, .size = {130.0f, 38.0f}};
inline constexpr std::string_view kOkLabel = "확인";
// A caller's own action sits between the text and the confirm button.
inline constexpr UiRect kInfoActionRect{.position = {0.0f, -20.0f}, .size = {160.0f, 32.0f}};

inline constexpr UiRect kRewardWindowRect{.size = {300.0f, 220.0f}};
inline constexpr UiRect kRewardGlowRect{.position = {0.0f, 36.0f}, .size = {110.0f, 110.0f}};
inline constexpr std::string_view kRewardGlow = "shop/reward_glow";
// All three share the height of the glow's centre: one in the middle and a pair 30 units to either
// side of it.
inline constexpr std::array<engine::Vec2, 3> kRewardIconPositions{{{0.0f, 36.0f}, {-30.0f, 36.0f}, {30.0f, 36.0f}}};
inline constexpr UiRect kRewardAmountRect{.position = {34.0f, 6.0f}, .size = {80.0f, 20.0f}};
inline constexpr TextStyle kRewardAmountStyle{.fontSize = 15.0f, .bold = true, .color = UiStyle::kGold};
inline constexpr UiRect kRewardTextRect{.position = {0.0f, -30.0f}, .size = {270.0f, 40.0f}};

// ---------------------------------------------------------------- battle pass

inline constexpr std::string_view kPassTitle = "배틀패스";
inline constexpr int kInstantOpenCost = 50;
// Distance from one step to the next. Slots are 72 wide, which leaves 21.5 between neighbours. The
// instant-open control multiplies this by the step index to find its place.
inline constexpr float kStepWidth = 93.5f;
inline constexpr float kInstantOpenOffset = 12.5f;
inline constexpr float kSliderHeight = 10.0f;
inline constexpr float kRowWaitSeconds = 0.01f;
inline constexpr float kSliderWaitSeconds = 0.1f;

inline constexpr std::array<std::string_view, 5> kPassCategoryNames{"일일", "Basic", "Hard", "Extreme", "Hell"};
inline constexpr engine::Vec2 kPassTabSize{90.0f, 28.0f};
inline constexpr float kFirstPassTabX = -236.0f;
// Leaves a gap of 6 between 90-wide tabs. The five categories run from -236 to 148.
inline constexpr float kPassTabSpacing = 96.0f;
inline constexpr float kPassTabY = 104.0f;

inline constexpr UiRect kPassListRect{.position = {26.0f, -28.0f}, .size = {520.0f, 240.0f}};
// The labels stand outside the list, so they do not scroll with it, and take their heights from
// it: 42 is the list's -28 plus kNormalRowY, and the extra label's -78 is -28 plus kExtraRowY. If
// the list or a row moves, its label has to follow.
inline constexpr UiRect kTrackLabelFreeRect{.position = {-262.0f, 42.0f}, .size = {44.0f, 20.0f}};
inline constexpr UiRect kTrackLabelExtraRect{.position = {-262.0f, -78.0f}, .size = {44.0f, 20.0f}};
inline constexpr std::string_view kTrackFree = "일반";
inline constexpr std::string_view kTrackExtra = "보너스";
inline constexpr TextStyle kTrackLabelStyle{.fontSize = 11.0f, .bold = true, .color = UiStyle::kPaleGold};
// Equal to the height of kPassListRect, so the strip has no vertical overflow.
inline constexpr float kStripHeight = 240.0f;
// Heights are measured from the strip's centre, and the parts follow one another downwards: normal
// slots 106 to 34, goal text 32 to 4, slider 1 to -9, extra slots -14 to -86, instant-open control
// -91 to -117. The strip itself ends at -120.
inline constexpr float kNormalRowY = 70.0f;
inline constexpr float kGoalTextY = 18.0f;
inline constexpr float kSliderY = -4.0f;
inline constexpr float kExtraRowY = -50.0f;
inline constexpr float kInstantOpenY = -104.0f;
inline constexpr engine::Vec2 kPassSlotSize{72.0f, 72.0f};
inline constexpr ImageStyle kSliderTrack{.sprite = "shop/pass_track", .border = {6.0f, 4.0f, 6.0f, 4.0f}};
inline constexpr ImageStyle kSliderFill{.sprite = "shop/pass_fill", .border = {6.0f, 4.0f, 6.0f, 4.0f}};

inline constexpr ImageStyle kPassSlotFrame{.sprite = "shop/pass_slot", .border = {12.0f, 12.0f, 12.0f, 12.0f}};
// Raised by 7 to clear the amount: the icon's lower edge is 24 above the slot's bottom, while the
// amount reaches up to 17.
inline constexpr UiRect kPassIconRect{.position = {0.0f, 7.0f}, .size = {38.0f, 38.0f}};
inline constexpr UiRect kPassAmountRect{
    .anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 0.0f}, .position = {0.0f, 10.0f}, .size = {-8.0f, 14.0f}};
inline constexpr TextStyle kPassAmountStyle{.fontSize = 11.0f, .bold = true, .color = UiStyle::kCream};
// Given relative to the slot, not the strip: 18 - 70 = -52 from the slot's centre, which comes out
// at kGoalTextY once the slot stands in the normal row.
inline constexpr UiRect kGoalTextRect{.position = {0.0f, kGoalTextY - kNormalRowY}, .size = {90.0f, 28.0f}};
inline constexpr TextStyle kGoalTextStyle{.fontSize = 9.0f, .bold = true, .color = UiStyle::kPaleGold};
inline constexpr std::string_view kLockCover = "shop/pass_lock";
inline constexpr std::string_view kClaimedMark = "shop/pass_claimed";
inline constexpr UiRect kAdBadgeRect{
    .anchorMin = {1.0f, 1.0f}, .anchorMax = {1.0f, 1.0f}, .position = {-12.0f, -12.0f}, .size = {26.0f, 20.0f}};
inline constexpr std::string_view kAdBadge = "shop/badge_ad";
// Takes the same corner as the ad badge, so there is room for one of them at a time.
inline constexpr UiRect kPassBadgeRect{
    .anchorMin = {1.0f, 1.0f}, .anchorMax = {1.0f, 1.0f}, .position = {-12.0f, -12.0f}, .size = {26.0f, 20.0f}};
inline constexpr std::string_view kPassBadge = "shop/badge_pass";

// Narrower than kStepWidth, so the control stays within the width of one step.
inline constexpr engine::Vec2 kInstantOpenSize{80.0f, 26.0f};
inline constexpr std::string_view kInstantOpenLabel = "즉시 오픈";
inline constexpr TextStyle kInstantOpenStyle{.fontSize = 11.0f, .bold = true, .color = UiStyle::kWood};

// Reward pictures by reward kind; eggs by the egg's grade.
inline constexpr std::string_view kUniqueItemIcon = "shop/reward_unique";
inline constexpr std::string_view kEpicItemIcon = "shop/reward_epic";
inline constexpr std::string_view kLegendItemIcon = "shop/reward_legend";
inline constexpr std::string_view kEggIconPrefix = "pets/egg_";

// ---------------------------------------------------------------- guide quest panel

inline constexpr int kLastQuest = 15;
inline constexpr float kQuestStartSeconds = 0.1f;
// Claiming one of these quests turns on the clickHere object, which ClickHere turns off again.
inline constexpr std::array<int, 3> kQuestsPointingAtHint{6, 9, 15};
inline constexpr std::string_view kQuestRewardTitle = "보상획득";
inline constexpr std::string_view kQuestRewardName = "보석";
// Also handed to the alert that BuyOK raises when jewels run short.
inline constexpr int kJewelShopTab = 1;

// With the pivot in the top left corner, position is simply the panel's margin: 10 from the left
// and 40 from the top.
inline constexpr UiRect kQuestPanelRect{.anchorMin = {0.0f, 1.0f},
                                        .anchorMax = {0.0f, 1.0f},
                                        .pivot = {0.0f, 1.0f},
                                        .position = {10.0f, -40.0f},
                                        .size = {260.0f, 120.0f}};
inline constexpr UiRect kQuestWindowRect = kStretch;
inline constexpr ImageStyle kQuestPanelImage{.sprite = "shop/quest_panel", .border = {14.0f, 14.0f, 14.0f, 14.0f}};
inline constexpr UiRect kQuestTitleRect{
    .anchorMin = {0.0f, 1.0f}, .anchorMax = {1.0f, 1.0f}, .position = {8.0f, -16.0f}, .size = {-40.0f, 18.0f}};
inline constexpr TextStyle kQuestTitleStyle{
    .fontSize = 13.0f, .bold = true, .color = UiStyle::kGold, .alignment = engine::TextAlignment::MiddleLeft};
inline constexpr UiRect kQuestDescRect{
    .anchorMin = {0.0f, 1.0f}, .anchorMax = {1.0f, 1.0f}, .position = {0.0f, -44.0f}, .size = {-20.0f, 30.0f}};
inline constexpr TextStyle kQuestDescStyle{
    .fontSize = 9.0f, .color = UiStyle::kCream, .alignment = engine::TextAlignment::UpperLeft};
// In the 260-wide panel this line runs from 10 to 206, stopping 4 units short of the reward icon,
// which starts at 210. The counter below uses the same span.
inline constexpr UiRect kQuestMissionRect{
    .anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 0.0f}, .position = {-22.0f, 40.0f}, .size = {-64.0f, 16.0f}};
inline constexpr TextStyle kQuestMissionStyle{
    .fontSize = 10.0f, .bold = true, .color = UiStyle::kPaleGold, .alignment = engine::TextAlignment::MiddleLeft};
inline constexpr UiRect kQuestCounterRect{
    .anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 0.0f}, .position = {-22.0f, 24.0f}, .size = {-64.0f, 14.0f}};
inline constexpr TextStyle kQuestCounterStyle{
    .fontSize = 10.0f, .color = UiStyle::kCream, .alignment = engine::TextAlignment::MiddleLeft};
inline constexpr UiRect kQuestRewardIconRect{
    .anchorMin = {1.0f, 0.0f}, .anchorMax = {1.0f, 0.0f}, .position = {-38.0f, 38.0f}, .size = {24.0f, 24.0f}};
inline constexpr UiRect kQuestRewardTextRect{
    .anchorMin = {1.0f, 0.0f}, .anchorMax = {1.0f, 0.0f}, .position = {-36.0f, 18.0f}, .size = {50.0f, 14.0f}};
inline constexpr TextStyle kQuestRewardStyle{.fontSize = 11.0f, .bold = true, .color = UiStyle::kGold};
inline constexpr UiRect kQuestHintRect{
    .anchorMin = {1.0f, 1.0f}, .anchorMax = {1.0f, 1.0f}, .position = {-18.0f, -16.0f}, .size = {26.0f, 26.0f}};
inline constexpr std::string_view kQuestHintIcon = "shop/quest_hint";
inline constexpr UiRect kQuestPointerRect{
    .anchorMin = {1.0f, 1.0f}, .anchorMax = {1.0f, 1.0f}, .position = {8.0f, -28.0f}, .size = {26.0f, 26.0f}};
inline constexpr std::string_view kQuestPointer = "shop/quest_pointer";
// Covers the lower right corner from 150 to 250 across and 10 to 48 up, so it lies over the reward
// icon and amount while it is shown.
inline constexpr UiRect kQuestCompleteRect{
    .anchorMin = {1.0f, 0.0f}, .anchorMax = {1.0f, 0.0f}, .pivot = {1.0f, 0.0f}, .position = {-10.0f, 10.0f},
    .size = {100.0f, 38.0f}};
inline constexpr std::string_view kQuestCompleteLabel = "보상 받기";
inline constexpr engine::Vec2 kQuestToggleOpen{143.5f, 0.0f};
// SwitchQuest moves the toggle here when the window is folded: 21.2 to the left of its open place
// and 45 higher.
inline constexpr engine::Vec2 kQuestToggleClosed{122.3f, 45.0f};
inline constexpr engine::Vec2 kQuestToggleSize{26.0f, 22.0f};
inline constexpr std::string_view kQuestOpenLabel = "▼";
inline constexpr std::string_view kQuestClosedLabel = "▲";
inline constexpr TextStyle kQuestToggleStyle{.fontSize = 11.0f, .bold = true, .color = UiStyle::kCream};

}  // namespace ShopLayout
