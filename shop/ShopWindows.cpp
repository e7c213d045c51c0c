/*
 * Builds the shop, its purchase confirmation, the pass, the notice popups and the quest panel out
 * of UiFactory parts, and ties their buttons to the components that act on them. BuildLobbyWindows
 * comes first and returns the pieces in a LobbyShop; Connect then links those pieces to each
 * other, to the alert, to the dock and to the window table, and adds the quest panel. Shop slots
 * are created while the shop is being built, whereas the pass merely receives a slot builder to
 * call later. Scrolling lists share one pattern: a masked view holding a strip that widens as
 * slots are added.
 */
#include "shop/ShopWindows.h"

#include "engine/ui/TabBar.h"

#include <string>

#include "core/Global.h"
#include "core/UiFactory.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "lobby/LobbyDock.h"
#include "lobby/LobbyLayout.h"
#include "shop/ShopLayout.h"

namespace S = ShopLayout;
namespace L = LobbyLayout;

namespace {

UiRect Placed(engine::Vec2 position, engine::Vec2 size) { return {.position = position, .size = size}; }

// Anchor and pivot both sit at the middle of the left edge, so x is the distance from the parent's
// left edge to the element's left edge. Widening a strip therefore doesn't shift the slots already
// on it.
UiRect LeftPlaced(float x, float y, engine::Vec2 size) {
    return {.anchorMin = {0.0f, 0.5f}, .anchorMax = {0.0f, 0.5f}, .pivot = {0.0f, 0.5f}, .position = {x, y},
            .size = size};
}

// For a strip this is the masked view around it, which is the object to switch on or off when a
// whole list is shown or hidden. The rect must have a parent, as the result is dereferenced on the
// way.
engine::GameObject* ParentOf(engine::RectTransform& rect) { return &rect.gameObject()->transform().parent()->gameObject(); }

// The title is handed back for windows whose heading changes with use: the notices build theirs
// empty and keep the pointer, while the shop and pass set a fixed title and drop it.
struct Frame {
    engine::RectTransform* window;
    engine::Text* title;
};

// The shade, a framed window and its ribbon title.
Frame BuildFrame(engine::RectTransform& root, const UiRect& rect, std::string_view title) {
    UiFactory::CreateShade(root);
    engine::RectTransform& window = UiFactory::CreateImage("Window", root, rect, UiStyle::kPanel)->rectTransform();
    engine::Image* ribbon = UiFactory::CreateImage("Ribbon", window, L::kRibbonRect, UiStyle::kRibbon);
    return {.window = &window,
            .title = UiFactory::CreateText("Title", ribbon->rectTransform(), L::kRibbonTextRect, title,
                                           L::kRibbonTextStyle)};
}

// Attaches no action; each caller adds its own listener to the returned button.
engine::Button* BuildClose(engine::RectTransform& window, int sound) {
    return UiFactory::CreateButton("Close", window, L::kCloseRect, {.image = UiStyle::kCloseImage, .clickSound = sound})
        .button;
}

ButtonStyle PrimaryStyle(int sound = kNoClickSound) {
    return {.image = UiStyle::kPrimaryImage,
            .label = UiStyle::kPrimaryLabel,
            .labelRect = UiStyle::kButtonLabelRect,
            .clickSound = sound};
}

// A sideways-scrolling list clipped to its rectangle; returns the strip.
engine::RectTransform& BuildStrip(engine::RectTransform& parent, const std::string& name, const UiRect& rect,
                                  float height) {
    engine::RectTransform* view = UiFactory::CreateRect(name, parent, rect);
    view->gameObject()->AddComponent<engine::RectMask2D>();
    // An invisible image fills the view so that a drag starting between two slots still has a
    // graphic to land on and can scroll the list.
    UiFactory::CreateImage("Hit", *view, kStretch, {.color = engine::Color::Clear()});
    // The strip starts as wide as its view, and Grow never makes it narrower, so a short list
    // fills the view and has nothing to scroll.
    engine::RectTransform* strip = UiFactory::CreateRect(
        "Strip", *view,
        {.anchorMin = {0.0f, 0.5f}, .anchorMax = {0.0f, 0.5f}, .pivot = {0.0f, 0.5f}, .size = {rect.size.x, height}});
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = strip;
    scroll->vertical = false;
    scroll->movementType = engine::MovementType::Clamped;
    return *strip;
}

// Takes the right end of the newest element, not an amount to add. On a strip 600 wide, a right
// end of 450 changes nothing and one of 750 makes it 750 wide; the height is kept.
void Grow(engine::RectTransform& strip, float right) {
    if (right > strip.sizeDelta().x) strip.SetSizeDelta({right, strip.sizeDelta().y});
}

// ---------------------------------------------------------------- shop

ShopSlot* BuildShopSlot(engine::RectTransform& strip, const Shop& row, float x) {
    // The slotTemplate in BuildShop repeats this choice of width to find where the next slot
    // starts. The two must stay in step, or slots will overlap or leave gaps.
    const float width = row.WideSlot == 1 ? S::kWideSlotWidth : S::kNormalSlotWidth;
    engine::Image* frame = UiFactory::CreateImage("Slot" + std::to_string(row.Idx), strip,
                                                  LeftPlaced(x, 0.0f, {width, S::kSlotHeight}), S::kSlotFrame);
    engine::RectTransform& rect = frame->rectTransform();
    auto* slot = frame->gameObject()->AddComponent<ShopSlot>();
    slot->itemName = UiFactory::CreateText("Name", rect, S::kSlotNameRect, "", S::kSlotNameStyle);
    // The sprite is chosen here because ShopSlot::SetItem doesn't touch the icon. The texts are
    // created empty, since SetItem and the claim display write them.
    slot->icon = UiFactory::CreateImage("Icon", rect, S::kSlotIconRect,
                                        {.sprite = ShopPopup::IconOf(row), .preserveAspect = true});
    slot->detail = UiFactory::CreateText("Detail", rect, S::kSlotDetailRect, "", S::kSlotDetailStyle);
    slot->countText = UiFactory::CreateText("Count", rect, S::kSlotCountRect, "", S::kSlotCountStyle);
    ButtonStyle buy = PrimaryStyle();
    buy.labelRect = S::kSlotButtonLabelRect;
    // The blank label is a placeholder. ShopSlot::SetButton later writes the price, the free
    // label, the countdown or the ride label into it.
    const LabeledButton button = UiFactory::CreateButton("Buy", rect, S::kSlotButtonRect, buy, " ");
    slot->button = button.button;
    slot->buttonText = button.label;
    // Both badges are created for every slot, whatever it sells; SetItem then shows the jewel one
    // for cost type "J" and the free one for "A". The jewel sits on the button, the free badge on
    // the slot itself.
    slot->frontImage = UiFactory::CreateImage("Jewel", button.button->rectTransform(), S::kSlotJewelRect,
                                              {.sprite = "ui/currency_1_jewel", .preserveAspect = true})
                           ->gameObject();
    slot->Adimage = UiFactory::CreateImage("Free", rect, S::kFreeBadgeRect, {.sprite = S::kFreeBadge})->gameObject();
    engine::Image* badge = UiFactory::CreateImage("Discount", rect, S::kDiscountBadgeRect, {.sprite = S::kDiscountBadge});
    slot->disCount = badge->gameObject();
    slot->disCountText =
        UiFactory::CreateText("Text", badge->rectTransform(), S::kDiscountTextRect, "", S::kBadgeTextStyle);
    // Capturing the bare pointer works because the button is a child of the object that carries
    // the slot.
    button.button->onClick.AddListener([slot] { slot->ClickedBuy(); });
    return slot;
}

// The bar sits on the shop's root, so that an alert jumping to a tab also opens the shop.
TapWindowManager& BuildShopTabs(engine::RectTransform& window, ShopPopup& shop) {
    auto* tabs = shop.gameObject()->AddComponent<TapWindowManager>();
    auto* keys = shop.gameObject()->AddComponent<engine::TabBar>();
    tabs->On = std::string(S::kTabOn);
    tabs->Off = std::string(S::kTabOff);
    // The three lists are indexed by shop type, not by position in the tab row. Types 1, 3 and 4
    // would need five entries, with 0 and 2 left empty. The last tab in kTabs must therefore have
    // the highest type, or the writes below would run past the end.
    const int last = S::kTabs.back().type;
    tabs->tapButtons.resize(static_cast<std::size_t>(last + 1));
    tabs->windows.resize(static_cast<std::size_t>(last + 1));
    tabs->tapBtnImages.resize(static_cast<std::size_t>(last + 1));
    for (std::size_t i = 0; i < S::kTabs.size(); ++i) {
        const S::Tab& tab = S::kTabs[i];
        const bool first = i == 0;
        const float x = S::kFirstTabX + S::kTabSpacing * static_cast<float>(i);
        const LabeledButton button = UiFactory::CreateButton(
            "Tab" + std::to_string(tab.type), window, Placed({x, S::kTabY}, S::kTabSize),
            {.image = {.sprite = first ? S::kTabOn : S::kTabOff, .border = {10.0f, 10.0f, 10.0f, 10.0f}},
             .label = S::kTabLabelStyle,
             .labelRect = S::kTabLabelRect,
             .clickSound = Global::SelectSFXId},
            tab.label);
        UiFactory::CreateImage("Icon", button.button->rectTransform(), S::kTabIconRect,
                               {.sprite = tab.icon, .preserveAspect = true});
        engine::RectTransform& strip = BuildStrip(window, "List" + std::to_string(tab.type), S::kListRect,
                                                  S::kSlotHeight);
        // The first tab's list starts visible and its button gets the "on" sprite. lastTap is set
        // to that same tab after the loop, so the three have to be changed together.
        ParentOf(strip)->SetActive(first);
        const auto at = static_cast<std::size_t>(tab.type);
        tabs->tapButtons[at] = &button.button->rectTransform();
        tabs->windows[at] = ParentOf(strip);
        tabs->tapBtnImages[at] = button.button->gameObject()->GetComponent<engine::Image>();
        // BuildShop's slotTemplate looks up its strip here by row type, which is why the tabs must
        // exist before any slot is built.
        shop.contents[tab.type] = &strip;
        // The type is passed, not the loop index, to match how the lists above are indexed.
        button.button->onClick.AddListener([tabs, type = tab.type] { tabs->TapColorChange(type); });
        keys->Add(*button.button);
    }
    tabs->lastTap = S::kTabs.front().type;
    return *tabs;
}

engine::Button* BuildBuyPopup(engine::RectTransform& canvas, ShopPopup& shop) {
    // The confirmation hangs on the canvas beside the shop rather than inside it, so it is a
    // window of its own with its own close button.
    engine::RectTransform* root = UiFactory::CreateRect("ShopBuy", canvas, kStretch, false);
    engine::RectTransform& window = *BuildFrame(*root, S::kBuyWindowRect, S::kBuyTitle).window;
    engine::Image* frame = UiFactory::CreateImage("Item", window, S::kBuyItemFrameRect, S::kSlotFrame);
    // These handles are how ShopPopup reaches the window. The item and cost icons get no sprite
    // and the texts stay blank here, because one window serves every offer.
    shop.buyPopup.root = root->gameObject();
    shop.buyPopup.itemSlot = &frame->rectTransform();
    shop.buyPopup.itemIcon =
        UiFactory::CreateImage("Icon", frame->rectTransform(), S::kBuyIconRect, {.preserveAspect = true});
    shop.buyPopup.detail = UiFactory::CreateText("Detail", window, S::kBuyDetailRect, "", S::kBuyDetailStyle);
    const LabeledButton ok = UiFactory::CreateButton("OK", window, S::kBuyOkRect, PrimaryStyle(), " ");
    shop.buyPopup.baseButton = ok.button;
    shop.buyPopup.costText = ok.label;
    shop.buyPopup.costIcon =
        UiFactory::CreateImage("Jewel", ok.button->rectTransform(), S::kBuyCostIconRect, {.preserveAspect = true});
    // The shop is captured by reference although the button lives outside the shop's own object,
    // so the ShopPopup must exist for as long as this window can be clicked.
    ok.button->onClick.AddListener([&shop] { shop.BuyOK(); });
    engine::Button* close = BuildClose(window, kNoClickSound);
    close->onClick.AddListener([&shop] { shop.BuyCancel(); });
    return close;
}

// ---------------------------------------------------------------- pass

PassSlot* BuildPassSlot(engine::RectTransform& strip, int step, bool extra) {
    // Steps count from 0 and each owns a column, in which the slot is centred. With columns 100
    // wide and slots 80 wide, step 2 starts at 200 plus half of the spare 20, which is 210.
    const float x = S::kStepWidth * static_cast<float>(step) + (S::kStepWidth - S::kPassSlotSize.x) * 0.5f;
    const float y = extra ? S::kExtraRowY : S::kNormalRowY;
    const std::string name = (extra ? "Extra" : "Normal") + std::to_string(step);
    engine::Image* frame = UiFactory::CreateImage(name, strip, LeftPlaced(x, y, S::kPassSlotSize), S::kPassSlotFrame);
    engine::RectTransform& rect = frame->rectTransform();
    auto* slot = frame->gameObject()->AddComponent<PassSlot>();
    auto* button = frame->gameObject()->AddComponent<engine::Button>();
    slot->button = button;
    slot->icon = UiFactory::CreateImage("Icon", rect, S::kPassIconRect, {.preserveAspect = true});
    slot->amountText = UiFactory::CreateText("Amount", rect, S::kPassAmountRect, "", S::kPassAmountStyle);
    // The two rows share their columns, so the goal is written once, on the normal row. An extra
    // slot's goalText stays unset.
    if (!extra) slot->goalText = UiFactory::CreateText("Goal", rect, S::kGoalTextRect, "", S::kGoalTextStyle);
    slot->adBadge = UiFactory::CreateImage("Ad", rect, S::kAdBadgeRect, {.sprite = S::kAdBadge})->gameObject();
    slot->passBadge = UiFactory::CreateImage("Pass", rect, S::kPassBadgeRect, {.sprite = S::kPassBadge})->gameObject();
    // The lock and the claimed mark each stretch over the whole slot and are kept as separate
    // objects, so either can be shown without rebuilding what lies under it.
    slot->Block = UiFactory::CreateImage("Lock", rect, kStretch, {.sprite = S::kLockCover})->gameObject();
    slot->Rewared = UiFactory::CreateImage("Claimed", rect, kStretch, {.sprite = S::kClaimedMark})->gameObject();
    button->onClick.AddListener([slot] {
        // isAD is read at the click and not when the slot is built, so a value assigned after
        // construction still decides which way the reward is taken.
        if (slot->isAD) {
            slot->ViewAD();
        } else {
            slot->GetReward();
        }
    });
    // x already includes half of the spare column width, so the strip ends that much beyond its
    // last column: with the numbers above, 210 + 100 gives 310 where the column ends at 300. The
    // extra slot of the same step passes the same value and adds nothing.
    Grow(strip, x + S::kStepWidth);
    return slot;
}

PassPopup::Page BuildPassPage(engine::RectTransform& window, int category) {
    engine::RectTransform& strip =
        BuildStrip(window, "Track" + std::to_string(category), S::kPassListRect, S::kStripHeight);
    // The progress bar lies on the strip, so it scrolls along with the steps it measures. It
    // starts one step wide, before any step has been added.
    engine::Image* track = UiFactory::CreateImage(
        "Progress", strip, LeftPlaced(0.0f, S::kSliderY, {S::kStepWidth, S::kSliderHeight}), S::kSliderTrack);
    engine::Image* fill = UiFactory::CreateImage("Fill", track->rectTransform(), kStretch, S::kSliderFill);
    // Track and fill ignore the pointer and the slider is not interactable: the bar shows progress
    // and must not be draggable by the player.
    fill->raycastTarget = false;
    track->raycastTarget = false;
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    slider->interactable = false;
    slider->transition = engine::Transition::None;
    slider->fillRect = &fill->rectTransform();
    const LabeledButton open =
        UiFactory::CreateButton("InstantOpen", strip, LeftPlaced(0.0f, S::kInstantOpenY, S::kInstantOpenSize),
                                {.image = UiStyle::kPrimaryImage,
                                 .label = S::kInstantOpenStyle,
                                 .labelRect = UiStyle::kButtonLabelRect,
                                 .clickSound = Global::SelectSFXId},
                                S::kInstantOpenLabel);
    // The component sits on the button's own object, so hiding the button hides the whole offer.
    // It starts hidden at the strip's left edge and is handed out through the page as `instant`.
    auto* instant = open.button->gameObject()->AddComponent<PassinstantOpen>();
    open.button->onClick.AddListener([instant] { instant->ShowAlert(); });
    open.button->gameObject()->SetActive(false);
    // Category 0 starts open, matching the tab that BuildPassTabs draws with the "on" sprite.
    ParentOf(strip)->SetActive(category == 0);
    return {.strip = &strip, .slider = slider, .instant = instant};
}

void BuildPassTabs(engine::RectTransform& window, PassPopup& pass) {
    // Unlike the shop's tabs, these are indexed by plain position. Buttons, windows, images and
    // pass.pages each gain one entry per pass of the loop, so entry c of each belongs to category
    // c, the number handed to TapColorChange. Skipping one of the additions would shift every
    // later category.
    auto* tabs = window.gameObject()->AddComponent<TapWindowManager>();
    auto* keys = window.gameObject()->AddComponent<engine::TabBar>();
    tabs->On = std::string(S::kTabOn);
    tabs->Off = std::string(S::kTabOff);
    for (int c = 0; c < static_cast<int>(S::kPassCategoryNames.size()); ++c) {
        const float x = S::kFirstPassTabX + S::kPassTabSpacing * static_cast<float>(c);
        const LabeledButton button = UiFactory::CreateButton(
            "Category" + std::to_string(c), window, Placed({x, S::kPassTabY}, S::kPassTabSize),
            {.image = {.sprite = c == 0 ? S::kTabOn : S::kTabOff, .border = {10.0f, 10.0f, 10.0f, 10.0f}},
             .label = S::kTabLabelStyle,
             .labelRect = UiStyle::kButtonLabelRect,
             .clickSound = Global::SelectSFXId},
            S::kPassCategoryNames[static_cast<std::size_t>(c)]);
        PassPopup::Page page = BuildPassPage(window, c);
        tabs->tapButtons.emplace_back(&button.button->rectTransform());
        tabs->windows.emplace_back(ParentOf(*page.strip));
        tabs->tapBtnImages.emplace_back(button.button->gameObject()->GetComponent<engine::Image>());
        pass.pages.push_back(page);
        button.button->onClick.AddListener([tabs, c] { tabs->TapColorChange(c); });
        keys->Add(*button.button);
    }
    // The row labels belong to the window and not to a strip, so they stay in place while the
    // steps scroll and serve all categories.
    UiFactory::CreateText("Free", window, S::kTrackLabelFreeRect, S::kTrackFree, S::kTrackLabelStyle);
    UiFactory::CreateText("Extra", window, S::kTrackLabelExtraRect, S::kTrackExtra, S::kTrackLabelStyle);
}

}  // namespace

ShopWindowParts ShopWindows::BuildShop(engine::RectTransform& canvas) {
    engine::RectTransform* root = UiFactory::CreateRect("Shop", canvas, kStretch, false);
    auto* shop = root->gameObject()->AddComponent<ShopPopup>();
    engine::RectTransform& window = *BuildFrame(*root, S::kShopWindowRect, S::kShopTitle).window;
    // The order matters from here: the tabs fill shop.contents, slotTemplate reads it, and
    // BuildSlots relies on the template.
    TapWindowManager& tabs = BuildShopTabs(window, *shop);
    shop->tabs = &tabs;
    std::map<int, float> nextX;
    // The map is copied into the function, and `mutable` lets that copy keep the next free x of
    // each tab between calls. With widths of 100 and 200 and a gap of 10, a normal, a wide and a
    // normal slot start at 0, 110 and 320, and the next at 430. Slots therefore appear in the
    // order in which the template is called.
    shop->slotTemplate = [shop, nextX](const Shop& row) mutable {
        // The row's type must belong to one of the tabs in kTabs, because the strip found here is
        // dereferenced straight away.
        engine::RectTransform& strip = *shop->contents[row.Type];
        float& x = nextX[row.Type];
        ShopSlot* slot = BuildShopSlot(strip, row, x);
        x += (row.WideSlot == 1 ? S::kWideSlotWidth : S::kNormalSlotWidth) + S::kSlotGap;
        Grow(strip, x);
        return slot;
    };
    shop->BuildSlots();
    ShopWindowParts parts{.shop = shop, .window = root->gameObject(), .tabs = &tabs};
    parts.close = BuildClose(window, Global::CancelSFXId);
    parts.close->onClick.AddListener([root] { root->gameObject()->SetActive(false); });
    // Must come before the next line, since this call is what sets shop->buyPopup.root.
    parts.buyClose = BuildBuyPopup(canvas, *shop);
    parts.buyPopup = shop->buyPopup.root.get();
    return parts;
}

PassWindowParts ShopWindows::BuildPass(engine::RectTransform& canvas) {
    engine::RectTransform* root = UiFactory::CreateRect("Pass", canvas, kStretch, false);
    engine::RectTransform& window = *BuildFrame(*root, S::kShopWindowRect, S::kPassTitle).window;
    auto* pass = root->gameObject()->AddComponent<PassPopup>();
    BuildPassTabs(window, *pass);
    // No steps are built here. PassPopup gets the builder itself, which needs no state between
    // calls because a slot's place follows from its step number and row.
    pass->slotTemplate = BuildPassSlot;
    PassWindowParts parts{.pass = pass, .window = root->gameObject()};
    parts.close = BuildClose(window, Global::CancelSFXId);
    parts.close->onClick.AddListener([root] { root->gameObject()->SetActive(false); });
    return parts;
}

NoticeParts ShopWindows::BuildNotices(engine::RectTransform& canvas) {
    NoticeParts parts;
    engine::RectTransform* infoRoot = UiFactory::CreateRect("Info", canvas, kStretch, false);
    auto* info = infoRoot->gameObject()->AddComponent<InfoPopup>();
    // Built with an empty title, which InfoPopup receives along with the text so that one window
    // can carry different messages.
    const Frame infoFrame = BuildFrame(*infoRoot, S::kInfoWindowRect, "");
    engine::RectTransform& infoWindow = *infoFrame.window;
    info->title = infoFrame.title;
    info->detail = UiFactory::CreateText("Text", infoWindow, S::kInfoTextRect, "", S::kInfoTextStyle);
    const LabeledButton ok =
        UiFactory::CreateButton("OK", infoWindow, S::kInfoOkRect, PrimaryStyle(), S::kOkLabel);
    ok.button->onClick.AddListener([info] { info->Close(); });
    const LabeledButton action =
        UiFactory::CreateButton("Action", infoWindow, S::kInfoActionRect, PrimaryStyle(Global::SelectSFXId), " ");
    // The handle and the button refer to the same object: one is for showing or hiding it, the
    // other for its click. It starts hidden, so OK is the one visible button until the action is
    // switched on.
    info->buttonparent = action.button->gameObject();
    info->button = action.button;
    info->buttonText = action.label;
    action.button->gameObject()->SetActive(false);
    parts.info = info;
    parts.infoClose = ok.button;

    engine::RectTransform* rewardRoot = UiFactory::CreateRect("GetItem", canvas, kStretch, false);
    auto* reward = rewardRoot->gameObject()->AddComponent<GetItemPopup>();
    const Frame rewardFrame = BuildFrame(*rewardRoot, S::kRewardWindowRect, "");
    engine::RectTransform& rewardWindow = *rewardFrame.window;
    reward->Title = rewardFrame.title;
    UiFactory::CreateImage("Glow", rewardWindow, S::kRewardGlowRect, {.sprite = S::kRewardGlow});
    // The loop follows the size of reward->Icon, so kRewardIconPositions needs at least as many
    // entries. A further icon means adding a position as well.
    for (std::size_t i = 0; i < reward->Icon.size(); ++i) {
        reward->Icon[i] = UiFactory::CreateImage("Icon" + std::to_string(i), rewardWindow,
                                                 Placed(S::kRewardIconPositions[i], {40.0f, 40.0f}),
                                                 {.preserveAspect = true});
    }
    reward->eaText = UiFactory::CreateText("Amount", rewardWindow, S::kRewardAmountRect, "", S::kRewardAmountStyle);
    reward->detail = UiFactory::CreateText("Text", rewardWindow, S::kRewardTextRect, "", S::kInfoTextStyle);
    const LabeledButton close = UiFactory::CreateButton("OK", rewardWindow, S::kInfoOkRect, PrimaryStyle(), S::kOkLabel);
    close.button->onClick.AddListener([reward] { reward->Close(); });
    parts.reward = reward;
    parts.rewardClose = close.button;
    return parts;
}

QuestManager* ShopWindows::BuildQuestPanel(engine::RectTransform& hud) {
    engine::RectTransform* root = UiFactory::CreateRect("Quest", hud, S::kQuestPanelRect);
    auto* quest = root->gameObject()->AddComponent<QuestManager>();
    quest->panel = root->gameObject();
    // The whole quest window is itself a button, so a tap on it leads to ClickHere. Its texts, the
    // pointer and the complete button are all its children.
    engine::Button* hint =
        UiFactory::CreateButton("Window", *root, S::kQuestWindowRect, {.image = S::kQuestPanelImage}).button;
    engine::RectTransform& window = hint->rectTransform();
    quest->window = window.gameObject();
    quest->titleText = UiFactory::CreateText("Title", window, S::kQuestTitleRect, "", S::kQuestTitleStyle);
    quest->descText = UiFactory::CreateText("Desc", window, S::kQuestDescRect, "", S::kQuestDescStyle);
    quest->missionText = UiFactory::CreateText("Mission", window, S::kQuestMissionRect, "", S::kQuestMissionStyle);
    quest->counterText = UiFactory::CreateText("Counter", window, S::kQuestCounterRect, "", S::kQuestCounterStyle);
    UiFactory::CreateImage("RewardIcon", window, S::kQuestRewardIconRect,
                           {.sprite = "ui/currency_1_jewel", .preserveAspect = true});
    quest->rewardText = UiFactory::CreateText("Reward", window, S::kQuestRewardTextRect, "", S::kQuestRewardStyle);
    UiFactory::CreateImage("Hint", window, S::kQuestHintRect, {.sprite = S::kQuestHintIcon, .preserveAspect = true});
    engine::Image* pointer =
        UiFactory::CreateImage("Pointer", window, S::kQuestPointerRect, {.sprite = S::kQuestPointer});
    // The pulsing pointer is decoration and must not take the tap meant for the window it points
    // at. It starts hidden and is handed to the quest as clickHere.
    pointer->raycastTarget = false;
    pointer->gameObject()->AddComponent<AlphaPulse>();
    pointer->gameObject()->SetActive(false);
    quest->clickHere = pointer->gameObject();
    hint->onClick.AddListener([quest] { quest->ClickHere(); });

    const LabeledButton complete = UiFactory::CreateButton(
        "Complete", window, S::kQuestCompleteRect, PrimaryStyle(), S::kQuestCompleteLabel);
    complete.button->onClick.AddListener([quest] { quest->ClickedAcheive(); });
    // Hidden at first, so a new panel doesn't offer a reward before the quest shows this button
    // through acheiveWin.
    complete.button->gameObject()->SetActive(false);
    quest->acheiveWin = complete.button->gameObject();

    // The switch hangs on the root beside the window, not inside it, so it doesn't disappear or
    // move along with the window. Its position and label are both those of the open state, which
    // has to match how the panel starts.
    const LabeledButton toggle = UiFactory::CreateButton(
        "Switch", *root, Placed(S::kQuestToggleOpen, S::kQuestToggleSize),
        {.image = UiStyle::kPanelSmall, .label = S::kQuestToggleStyle, .labelRect = kStretch}, S::kQuestOpenLabel);
    toggle.button->onClick.AddListener([quest] { quest->SwitchQuest(); });
    quest->switchButton = &toggle.button->rectTransform();
    quest->switchLabel = toggle.label;
    root->gameObject()->SetActive(true);
    return quest;
}

LobbyShop ShopWindows::BuildLobbyWindows(engine::RectTransform& popups) {
    // Members of a braced list are initialised from left to right, so the shop's windows are
    // created before the pass, and the notices follow as the last children of the same parent.
    LobbyShop parts{.shop = BuildShop(popups), .pass = BuildPass(popups)};
    parts.notices = BuildNotices(popups);
    return parts;
}

void ShopWindows::Connect(LobbyShop& parts, AlertPopup& alert, engine::RectTransform& hud, engine::RectTransform& dock,
                          LobbyWindowTable& windows) {
    // Expects parts filled by BuildLobbyWindows, since its pointers are dereferenced without a
    // check. The addresses of the alert and, further down, of the window table are stored, so both
    // must outlive these windows.
    parts.shop.shop->alertPopup = &alert;
    parts.shop.shop->infoPopup = parts.notices.info;
    parts.pass.pass->guidePopup = &alert;
    // Pass and quest both receive the shop's own tab manager. It sits on the shop's root, so they
    // can lead the player to a particular shop tab.
    parts.pass.pass->shopTabs = parts.shop.tabs;
    parts.pass.pass->shop = parts.shop.shop;
    // Adds the dock button for a window and returns its Button component, the form in which the
    // window table takes it.
    const auto dockButton = [&](int place, const DockButton& spec, engine::GameObject& window) -> engine::Button& {
        return *LobbyDock::AddButton(dock, place, spec, window)->gameObject()->GetComponent<engine::Button>();
    };
    windows.Add(LobbyWindowTable::kShop, dockButton(S::kShopDockPlace, S::kShopDockButton, *parts.shop.window));
    windows.Add(LobbyWindowTable::kPass, dockButton(S::kPassDockPlace, S::kPassDockButton, *parts.pass.window));
    // The quest panel is built here and not with the popups because it belongs to the HUD, and it
    // needs the shop tabs and the reward popup that already exist by now.
    parts.quest = BuildQuestPanel(hud);
    parts.quest->windows = &windows;
    parts.quest->shopTabs = parts.shop.tabs;
    parts.quest->getItemPopup = parts.notices.reward;
}

std::vector<TopPopupCloser::Popup> LobbyShop::BackOrder() const {
    // Pairs each window with the button that closes it, so closing from outside can take the same
    // path as a click. The entries follow the order in which the windows are created, and a new
    // popup needs its own entry here. The notices are dereferenced, so this must not be called
    // before they are built. The quest panel is absent because it has no close button.
    return {{.window = shop.window, .closeButton = shop.close},
            {.window = shop.buyPopup, .closeButton = shop.buyClose},
            {.window = pass.window, .closeButton = pass.close},
            {.window = notices.info->gameObject(), .closeButton = notices.infoClose},
            {.window = notices.reward->gameObject(), .closeButton = notices.rewardClose}};
}
