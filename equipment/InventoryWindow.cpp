/*
 * Builds the whole inventory screen in code and wires it to its two controllers, InventoryManager
 * and InventoryPopup. Build creates one canvas with three separate roots (inventory, item popup,
 * check window), puts the controllers on the first two and links them, then lets the builder
 * functions fill each root. A builder creates the widgets, stores those that change later in the
 * controller's fields, and gives buttons closures that call back into the controller. The
 * controllers must be linked before the item panel is built, because its slot factory captures the
 * popup. The small Make helpers keep style and wiring uniform.
 */
#include "equipment/InventoryWindow.h"

#include "engine/ui/TabBar.h"

#include <string>

#include "core/AlertPopup.h"
#include "core/Global.h"
#include "core/UiFactory.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteView.h"
#include "engine/ui/Toggle.h"
#include "equipment/EqiupManager.h"
#include "equipment/EquipmentLayout.h"
#include "equipment/InventoryManager.h"
#include "equipment/InventoryPopup.h"
#include "equipment/Slot.h"

namespace {

namespace L = EquipmentLayout;
using engine::RectTransform;
using engine::Vec2;

// Sets position and size only, so anchors and pivot keep the defaults of UiRect. Rects pinned to
// an edge or corner, such as the level text or the tab mark, spell out their anchors instead.
constexpr UiRect At(Vec2 position, Vec2 size) { return {.position = position, .size = size}; }

// Fills the parent but for a margin on every side.
constexpr UiRect Inset(float margin) {
    // With the anchors on the parent's corners, size is the difference from the parent's size, not
    // a length. Inset(8) gives {-16, -16}, which leaves 8 units free on each side whatever size
    // the parent has.
    return {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {-2.0f * margin, -2.0f * margin}};
}

// Primary and Secondary differ in button image, label colour and default font size, but share the
// label rect. Callers pass a font size when a button is larger or smaller than usual, as the 16 of
// the slider's plus and minus.
ButtonStyle Primary(float fontSize = 13.0f) {
    return {.image = UiStyle::kPrimaryImage,
            .label = {.fontSize = fontSize, .bold = true, .color = UiStyle::kWood},
            .labelRect = UiStyle::kButtonLabelRect};
}

ButtonStyle Secondary(float fontSize = 12.0f) {
    return {.image = UiStyle::kSecondaryImage,
            .label = {.fontSize = fontSize, .bold = true, .color = UiStyle::kCream},
            .labelRect = UiStyle::kButtonLabelRect};
}

TextStyle Label(float size, engine::Color color = UiStyle::kCream, bool bold = false,
                engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter) {
    return {.fontSize = size, .bold = bold, .color = color, .alignment = alignment};
}

// Joins creation and wiring, and returns the button with its label so that a caller can keep
// either one. The action stays in the button's click event long after this function returns, so it
// may capture pointers to scene objects or controllers and copies of values, but not references to
// a builder's local variables.
LabeledButton MakeButton(const std::string& name, RectTransform& parent, const UiRect& rect, const ButtonStyle& style,
                         std::string_view label, std::function<void()> action) {
    LabeledButton button = UiFactory::CreateButton(name, parent, rect, style, label);
    button.button->onClick.AddListener(std::move(action));
    return button;
}

// Passes an empty label, since the picture alone marks the button. Placement is relative to the
// given window, so the same rect serves windows of different sizes.
engine::Button* MakeCloseButton(RectTransform& window, std::function<void()> action) {
    return MakeButton("Close", window, L::kCloseRect, {.image = UiStyle::kCloseImage}, {}, std::move(action)).button;
}

// A shade, then a framed window with a ribbon carrying its title.
struct Framed {
    RectTransform* window;
    engine::Text* title;
};
// Puts the shade directly under root and beside the window, so hiding root removes both together,
// while hiding the window alone leaves the shade. The title is a child of the ribbon, so its rect
// is measured from the ribbon. Both pointers are handed back because callers add content to the
// window and may change the title.
Framed MakeWindow(RectTransform& root, const UiRect& rect, std::string_view title) {
    UiFactory::CreateShade(root);
    RectTransform& window = UiFactory::CreateImage("Window", root, rect, UiStyle::kPanel)->rectTransform();
    engine::Image* ribbon = UiFactory::CreateImage("Ribbon", window, L::kRibbonRect, UiStyle::kRibbon);
    return {&window, UiFactory::CreateText("Title", ribbon->rectTransform(), L::kRibbonTextRect, title, L::kRibbonText)};
}

// Returns the rect of the new panel, so the positions of anything built into it are relative to
// the inset and not to the window around it.
RectTransform& MakeInset(const std::string& name, RectTransform& parent, const UiRect& rect) {
    return UiFactory::CreateImage(name, parent, rect, {.sprite = "ui/panel_small", .color = L::kInset,
                                                       .border = {10, 10, 10, 10}})
        ->rectTransform();
}

// One item view: its frame takes the pointer; the pictures, level and marks lie on it.
Slot* MakeSlotView(const std::string& name, RectTransform& parent, const UiRect& rect, std::string_view background,
                   float pictureScale) {
    engine::Image* frame = UiFactory::CreateImage(name, parent, rect, {.sprite = "ui/frame_grade_0"});
    RectTransform& r = frame->rectTransform();
    // The Slot component sits on the frame's own object, the one whose image still accepts the
    // pointer. The background, pictures and marks below switch raycastTarget off so that they do
    // not catch a click meant for the frame.
    auto* view = frame->gameObject()->AddComponent<Slot>();
    view->frame = frame;
    // Names the same sprite the frame was created with above; change the two together.
    view->defaultFrame = "ui/frame_grade_0";
    view->pictureScale = pictureScale;
    engine::Image* back = UiFactory::CreateImage("Background", r, Inset(8.0f), {.sprite = background,
                                                                               .preserveAspect = true});
    back->raycastTarget = false;
    view->background = back;
    RectTransform* holder = UiFactory::CreateRect("Pictures", r, kStretch);
    for (int i = 0; i < 3; ++i) {
        // Three layers are made in advance and start hidden with no sprite. Their 10 by 10 size is
        // only a starting value, as the real picture is not known at this point.
        engine::Image* picture = UiFactory::CreateImage("Picture" + std::to_string(i), *holder, At({}, {10, 10}), {});
        picture->raycastTarget = false;
        picture->gameObject()->SetActive(false);
        view->pictures.emplace_back(picture);
    }
    // Anchor and pivot are both the lower right corner, so the text stays 4 units from the right
    // edge and 3 above the bottom for each slot size used, from the hero's slots to the small
    // previews.
    view->levelText = UiFactory::CreateText(
        "Level", r, {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .pivot = {1, 0}, .position = {-4, 3}, .size = {30, 14}},
        "", Label(10.0f, UiStyle::kCream, true, engine::TextAlignment::LowerRight));
    view->levelText->gameObject()->SetActive(false);
    // Makes a hidden overlay and returns its object rather than its image, because a mark is
    // switched on and off as a whole. The lambda captures r by reference, which is fine as it is
    // used only inside this function.
    auto mark = [&](const char* markName, std::string_view sprite, const UiRect& where) {
        engine::Image* image = UiFactory::CreateImage(markName, r, where, {.sprite = sprite, .preserveAspect = true});
        image->raycastTarget = false;
        image->gameObject()->SetActive(false);
        return image->gameObject();
    };
    view->selectMark = mark("Selected", L::kSelectMark, kStretch);
    // Pinned to the upper left corner, 9 units in on both axes, while the equipped mark mirrors it
    // at the upper right. An item can therefore show both without overlap in the slot sizes used
    // here.
    view->betterMark = mark("Better", L::kBetterMark,
                            {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .position = {9, -9}, .size = {16, 16}});
    view->equipMark = mark("Equipped", L::kEquipMark,
                           {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .position = {-9, -9}, .size = {16, 16}});
    return view;
}

// The "off" picture is the base and carries the Toggle; the "on" picture is its graphic, which the
// toggle shows or hides over it. The graphic ignores the pointer so that a click reaches the
// object holding the Toggle in both states.
engine::Toggle* MakeToggle(const std::string& name, RectTransform& parent, const UiRect& rect) {
    engine::Image* off = UiFactory::CreateImage(name, parent, rect, {.sprite = "ui/toggle_off", .preserveAspect = true});
    auto* toggle = off->gameObject()->AddComponent<engine::Toggle>();
    toggle->graphic = UiFactory::CreateImage("On", off->rectTransform(), kStretch,
                                             {.sprite = "ui/toggle_on", .preserveAspect = true});
    toggle->graphic->raycastTarget = false;
    return toggle;
}

// The hero's side: the figure on its stage, the eight slots, the stats, two buttons.
void BuildHeroPanel(InventoryManager& m, RectTransform& window) {
    RectTransform& panel = MakeInset("HeroPanel", window, L::kHeroPanelRect);
    RectTransform& stage = UiFactory::CreateImage("Stage", panel, L::kStageRect, {.sprite = L::kHeroStage})->rectTransform();
    auto* view = UiFactory::CreateRect("Figure", stage, L::kFigureRect)->gameObject()->AddComponent<engine::SpriteView>();
    // The figures are scene objects placed under the view's transform, not UI images. Scaling this
    // common parent scales both heroes alike, so neither figure needs a scale of its own.
    engine::GameObject* stand = engine::World::Current().CreateObject("Stand", view->transform());
    stand->transform().localScale = {L::kFigureScale, L::kFigureScale};
    // Both heroes are created now and one is shown, which lets a switch toggle objects instead of
    // building them. With selectedCharId 0, figure 0 is active and figure 1 hidden; a value
    // outside 0 and 1 would leave both hidden.
    for (int hero = 0; hero < 2; ++hero) {
        EqiupManager* figure = EqiupManager::Create(stand->transform(), hero);
        figure->gameObject()->SetActive(hero == Global::selectedCharId);
        m.figures[static_cast<std::size_t>(hero)] = figure;
    }
    // Both fields point to the same stand here, so moving or hiding one also moves or hides the
    // other.
    m.heroStand = stand;
    m.lobbyParent = stand;
    // Index 5 is the hero's name. Indices 0 to 4 are filled further down with the five stat
    // values, so code that loops over statTexts must not treat the last entry as a number.
    m.statTexts[5] = UiFactory::CreateText("HeroName", panel, L::kHeroNameRect, "", L::kHeroNameStyle);
    for (int eslot = 0; eslot < 8; ++eslot) {
        const auto index = static_cast<std::size_t>(eslot);
        Slot* slotView = MakeSlotView("EquipSlot" + std::to_string(eslot), panel,
                                      At(L::kEquipSlotPositions[index], L::kEquipSlotSize),
                                      L::kSlotSilhouettes[index], L::kEquipSlotPictureScale);
        slotView->isEquipSlot = true;
        m.equipSlot[index] = slotView;
        // Slots 0 and 1 are the hands. Their backgrounds are kept apart because the silhouette of
        // a hand depends on the hero, as the table handIconsByHero, filled below, shows; the other
        // six slots keep the silhouette given here.
        if (eslot < 2) m.handSlotIcons[index] = slotView->background;
    }
    for (std::size_t hero = 0; hero < 2; ++hero) {
        for (std::size_t hand = 0; hand < 2; ++hand) m.handIconsByHero[hero][hand] = L::kHandIcons[hero][hand];
    }
    RectTransform& stats = MakeInset("Stats", panel, L::kStatsRect);
    for (int i = 0; i < 5; ++i) {
        // Icon, label and value of one stat are placed by offsets from a single point, so moving a
        // row means changing L::StatPosition and nothing here. Only the value text is stored,
        // since the icon and label stay fixed.
        const Vec2 at = L::StatPosition(i);
        UiFactory::CreateImage("StatIcon" + std::to_string(i), stats, At(at + Vec2{-50, 0}, {14, 14}),
                               {.sprite = L::kStatIcons[static_cast<std::size_t>(i)], .preserveAspect = true});
        UiFactory::CreateText("StatLabel" + std::to_string(i), stats, At(at + Vec2{-4, 0}, {72, 16}),
                              L::kStatLabels[static_cast<std::size_t>(i)], L::kStatLabelStyle);
        m.statTexts[static_cast<std::size_t>(i)] = UiFactory::CreateText(
            "Stat" + std::to_string(i), stats, At(at + Vec2{20, 0}, {76, 16}), "0", L::kStatValueStyle);
    }
    InventoryManager* inv = &m;
    MakeButton("SwitchChar", panel, L::kSwitchRect, Secondary(), L::kSwitchLabel, [inv] { inv->SwitchChar(); });
    m.autoEquipButton =
        MakeButton("AutoEquip", panel, L::kAutoEquipRect, Primary(), L::kAutoEquipLabel, [inv] { inv->AutoEquip(); })
            .button;
}

// Builds one button per entry of L::kTabs, in table order, and adds each to the TabBar in that
// same order. The fields tabMarks and tabIndices are filled by table position, so both need room
// for every entry when a tab is added.
void BuildTabs(InventoryManager& m, RectTransform& panel) {
    InventoryManager* inv = &m;
    auto* keys = panel.gameObject()->AddComponent<engine::TabBar>();
    for (std::size_t i = 0; i < L::kTabs.size(); ++i) {
        const L::Tab& tab = L::kTabs[i];
        const Vec2 at{L::kTabsX + L::kTabSpacing * static_cast<float>(i), L::kTabsY};
        // The button passes tab.index from the table, which need not equal the loop position i. It
        // is copied into the closure, so the action does not depend on the loop's reference.
        LabeledButton button = MakeButton(std::string("Tab") + std::string(tab.name), panel, At(at, L::kTabSize),
                                          {.image = UiStyle::kSecondaryImage, .label = L::kTabLabel,
                                           .labelRect = L::kTabLabelRect, .clickSound = Global::SelectSFXId},
                                          tab.label, [inv, index = tab.index] { inv->SwitchTap(index); });
        engine::Image* chosen = UiFactory::CreateImage("Chosen", button.button->rectTransform(),
                                                       {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0},
                                                        .position = {0, -3}, .size = {-8, 3}},
                                                       {.color = UiStyle::kGold});
        chosen->raycastTarget = false;
        // Mark and index are stored at the same position: the mark for a given tab is found by
        // searching tabIndices for that tab and using the position found.
        m.tabMarks[i] = chosen;
        m.tabIndices[i] = tab.index;
        keys->Add(*button.button);
    }
}

// The box starts hidden and ignores the pointer, so its image does not block the item list while a
// notice is shown. The returned object is what the manager switches on and off.
engine::GameObject* MakeNotice(RectTransform& parent, const std::string& name, std::string_view text) {
    engine::Image* box = UiFactory::CreateImage(name, parent, L::kNoticeRect,
                                                {.sprite = "ui/panel_small", .color = L::kDim, .border = {10, 10, 10, 10}});
    box->raycastTarget = false;
    UiFactory::CreateText("Text", box->rectTransform(), kStretch, text, Label(11.0f, UiStyle::kPaleGold, true));
    box->gameObject()->SetActive(false);
    return box->gameObject();
}

// Needs m.popup to be set already, because the slot factory below captures it. Items themselves
// are not built here; the manager gets a function that makes one view at a time.
void BuildItemPanel(InventoryManager& m, RectTransform& window) {
    InventoryManager* inv = &m;
    RectTransform& panel = MakeInset("ItemPanel", window, L::kItemPanelRect);
    BuildTabs(m, panel);
    RectTransform& list = *UiFactory::CreateRect("ItemList", panel, L::kListRect);
    list.gameObject()->AddComponent<engine::RectMask2D>();
    // An almost invisible image (alpha 0.001) covering the list. A pointer needs a graphic to hit,
    // so without it a drag that starts in a gap between items would not reach the ScrollRect.
    UiFactory::CreateImage("Hit", list, kStretch, {.color = engine::Color::White().WithAlpha(0.001f)});
    // Stretched across the list's width and hung from its top edge, so growing the height extends
    // it downwards. It starts at height 0, and the height has to be set to fit the items before
    // there is anything to scroll.
    RectTransform& content = *UiFactory::CreateRect(
        "Content", list, {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 0}});
    auto* scroll = list.gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = &content;
    scroll->horizontal = false;
    m.itemScroll = scroll;
    m.itemList = list.gameObject();
    m.MountList = UiFactory::CreateRect("MountList", panel, L::kListRect, false)->gameObject();
    m.emptyNotice = UiFactory::CreateText("Empty", list, kStretch, L::kEmptyNotice, Label(12.0f, UiStyle::kPaleGold))
                        ->gameObject();
    // Read once, here. Replacing m.popup later would not change the pointer that the factory hands
    // to new slots.
    InventoryPopup* popup = m.popup.get();
    RectTransform* contentRect = &content;
    // Stored in the manager and called after this function has returned, so it captures pointers
    // by value and no local references. The content rect belongs to the scene and must still exist
    // whenever a slot is made.
    m.createSlot = [inv, popup, contentRect](int index) {
        Slot* view = MakeSlotView("Item" + std::to_string(index), *contentRect,
                                  {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .size = L::kItemViewSize},
                                  L::kSlotBackground, L::kListPictureScale);
        // The view starts with ID -1, a placeholder for "no item yet". It must be given a real
        // item before its stats mean anything.
        view->Init(index, EquipStat{.ID = -1}, popup, inv, nullptr);
        return view;
    };
    m.countText = UiFactory::CreateText("Count", panel, L::kCountRect, "0/100", L::kCountStyle);
    MakeButton("EnhanceStoneInfo", panel, L::kStoneInfoRect, {.image = {.sprite = L::kStoneIcon, .preserveAspect = true}},
               {}, [inv] { inv->InfoEnhanceStone(); });
    RectTransform& buttons = *UiFactory::CreateRect("ItemButtons", panel, kStretch);
    // The buttons for acting on selected items share one parent, so they can be shown or hidden
    // together. The cancel button also has its own switch and starts hidden.
    m.itemButtons = buttons.gameObject();
    MakeButton("Sell", buttons, L::kSellRect, Secondary(), L::kSellLabel, [inv] { inv->SellPopup(); });
    MakeButton("Dismantle", buttons, L::kDismantleRect, Secondary(), L::kDismantleLabel, [inv] { inv->DismantlePopup(); });
    LabeledButton cancel = MakeButton("CancelSelect", buttons, L::kCancelMultiRect,
                                      {.image = {.sprite = "ui/button_danger", .border = {12, 12, 12, 12}},
                                       .label = {.fontSize = 11.0f, .bold = true, .color = UiStyle::kCream},
                                       .labelRect = UiStyle::kButtonLabelRect, .clickSound = Global::CancelSFXId},
                                      L::kCancelMultiLabel, [inv] { inv->CancelMultieSelect(); });
    cancel.button->gameObject()->SetActive(false);
    m.cancelMultiButton = cancel.button->gameObject();
    LabeledButton test = MakeButton("TestAddItem", panel, L::kTestPanelRect, Secondary(10.0f), L::kTestLabel,
                                    [inv] { inv->AddTestItem(); });
    test.button->gameObject()->SetActive(false);
    m.testPanel = test.button->gameObject();
    m.bestItemNotice = MakeNotice(panel, "BestEquipped", L::kBestEquippedNotice);
    m.cantSelectNotice = MakeNotice(panel, "CantSelect", L::kCantSelectNotice);
}

// The item popup's picture side: frame, pictures, the light and the effects of an attempt.
void BuildPictureBlock(InventoryPopup& p, RectTransform& window) {
    RectTransform& block = *UiFactory::CreateRect("PictureBlock", window, At(L::kPictureBlockPos, L::kPictureBlockSize));
    p.pictureBlock = &block;
    p.frame = UiFactory::CreateImage("Frame", block, At(L::kPictureHome, {96, 96}), {.sprite = "ui/frame_grade_0"});
    // Separate from the frame but at the same place and size. Moving this holder shakes the
    // pictures while the frame, light, sparkle and crack, which hang from the block, stay still.
    RectTransform& holder = *UiFactory::CreateRect("Pictures", block, At(L::kPictureHome, {96, 96}));
    p.pictureHolder = &holder;
    for (int i = 0; i < 3; ++i) {
        engine::Image* picture = UiFactory::CreateImage("Picture" + std::to_string(i), holder, At({}, {10, 10}), {});
        picture->raycastTarget = false;
        p.pictures.emplace_back(picture);
    }
    // All three effects are centred on the picture's home position and start hidden, so whatever
    // plays an effect has to activate it first. Their sizes differ: light and sparkle reach beyond
    // the 96 unit frame, while the crack covers it exactly.
    auto effect = [&](const char* name, std::string_view sprite, Vec2 size) {
        engine::Image* image = UiFactory::CreateImage(name, block, At(L::kPictureHome, size), {.sprite = sprite});
        image->raycastTarget = false;
        image->gameObject()->SetActive(false);
        return image;
    };
    p.light = effect("Light", L::kLight, {130, 130});
    p.sparkle = effect("Sparkle", L::kSparkle, {140, 140});
    p.crack = effect("Crack", L::kCrack, {96, 96});
    p.levelText = UiFactory::CreateText("Level", block, At({0, -46}, {96, 20}), "+0", Label(16.0f, UiStyle::kGold, true));
    p.gradeText = UiFactory::CreateText("Grade", block, At({0, -64}, {96, 16}), "", Label(12.0f, UiStyle::kCream, true));
}

// Fills the enhancement page of the popup's text area. The page has its own root, upgradeInfo, so
// it can replace the stat comparison without touching the item's name above it.
void BuildEnhancement(InventoryPopup& p, RectTransform& text) {
    InventoryPopup* pop = &p;
    RectTransform& info = *UiFactory::CreateRect("UpgradeInfo", text, kStretch, false);
    p.upgradeInfo = info.gameObject();
    p.levelLine = UiFactory::CreateText("LevelLine", info, At({0, 38}, {230, 20}), "", Label(15.0f, UiStyle::kCream, true));
    p.previewNames = UiFactory::CreateText("PreviewNames", info, At({-70, 4}, {90, 40}), "",
                                           Label(11.0f, UiStyle::kPaleGold, false, engine::TextAlignment::UpperLeft));
    p.previewValues = UiFactory::CreateText("PreviewValues", info, At({44, 4}, {150, 40}), "",
                                            Label(11.0f, UiStyle::kCream, false, engine::TextAlignment::UpperRight));
    struct Cost {
        const char* name;
        std::string_view icon;
        Vec2 at;
    };
    // Two columns of two. The order matters: the texts are handed to the popup's fields by
    // position below, so swapping two rows here would show one price under another's icon.
    const std::array<Cost, 4> costs{{{"Coin", L::kCoinIcon, {-90, -18}},
                                     {"Stone", L::kStoneIcon, {26, -18}},
                                     {"HolyWater", L::kHolyWaterIcon, {-90, -40}},
                                     {"FairyDust", L::kFairyDustIcon, {26, -40}}}};
    std::array<engine::Text*, 4> texts{};
    for (std::size_t i = 0; i < costs.size(); ++i) {
        const Cost& c = costs[i];
        UiFactory::CreateImage(std::string(c.name) + "Icon", info, At(c.at, {18, 18}),
                               {.sprite = c.icon, .preserveAspect = true});
        // The offset of 42 places the text just right of its icon. For the coin, a centred 66 unit
        // box at x -48 starts at -81, exactly where the 18 unit icon centred on -90 ends.
        texts[i] = UiFactory::CreateText(std::string(c.name) + "Cost", info, At(c.at + Vec2{42, 0}, {66, 16}), "",
                                         Label(10.0f, UiStyle::kCream, false, engine::TextAlignment::MiddleLeft));
    }
    p.coinCostText = texts[0];
    p.stoneCostText = texts[1];
    p.holyCostText = texts[2];
    p.fairyCostText = texts[3];
    // Holy water and fairy dust are optional, so each gets a toggle left of its icon. This one has
    // no listener; its state has to be read through p.holyToggle when it matters.
    p.holyToggle = MakeToggle("HolyWaterToggle", info, At({-114, -40}, {18, 18}));
    p.fairyToggle = MakeToggle("FairyDustToggle", info, At({4, -40}, {18, 18}));
    // Fairy dust reports each change at once through ToggleFairyDust, so code that sets this
    // toggle may also trigger that method.
    p.fairyToggle->onValueChanged.AddListener([pop](bool on) { pop->ToggleFairyDust(on); });
    // The arguments 2 and 3 match the positions of holy water and fairy dust in the costs array
    // above, counted from 0.
    MakeButton("HolyWaterInfo", info, At({-12, -40}, {14, 14}), {.image = {.sprite = "equipment/icon_info"}}, {},
               [pop] { pop->InfoGoods(2); });
    MakeButton("FairyDustInfo", info, At({112, -40}, {14, 14}), {.image = {.sprite = "equipment/icon_info"}}, {},
               [pop] { pop->InfoGoods(3); });
    p.chanceText = UiFactory::CreateText("Chance", info, At({0, -60}, {230, 14}), "", Label(10.0f, UiStyle::kCream));
    p.downChanceText = UiFactory::CreateText("DownChance", info, At({0, -73}, {230, 14}), "", Label(10.0f, L::kDisabledText));
    LabeledButton enhance = MakeButton("Enhance", info, At({-50, -100}, {96, 32}),
                                       {.image = UiStyle::kPrimaryImage,
                                        .label = {.fontSize = 14.0f, .bold = true, .color = engine::Color::White()},
                                        .labelRect = UiStyle::kButtonLabelRect},
                                       L::kEnhanceLabel, [pop] { pop->TryUpgrade(); });
    p.enhanceButton = enhance.button;
    p.enhanceLabel = enhance.label;
    p.autoButton = MakeButton("AutoEnhance", info, At({54, -100}, {96, 32}), Secondary(13.0f), L::kAutoEnhanceLabel,
                              [pop] { pop->AutoUpgrade(); })
                       .button;
    // Lies in the same row as the two enhance buttons: 130 wide around x 0, it covers -65 to 65,
    // while they cover -98 to -2 and 6 to 102. It must not be shown together with them, and so it
    // starts hidden.
    LabeledButton stop = MakeButton("StopAuto", info, At({0, -100}, {130, 32}),
                                    {.image = {.sprite = "ui/button_danger", .border = {12, 12, 12, 12}},
                                     .label = {.fontSize = 13.0f, .bold = true, .color = UiStyle::kCream},
                                     .labelRect = UiStyle::kButtonLabelRect, .clickSound = Global::SelectSFXId},
                                    L::kStopAutoLabel, [pop] { pop->StopAutoUpgrade(); });
    stop.button->gameObject()->SetActive(false);
    p.stopButton = stop.button->gameObject();
    engine::Text* failure = UiFactory::CreateText("Dropped", info, At({0, 34}, {230, 14}), L::kLevelDropped,
                                                  Label(11.0f, L::kShortColor, true));
    failure->gameObject()->SetActive(false);
    p.failureText = failure->gameObject();
}

// One page serves both selling and dismantling. It is built with the coin icon and the selling
// caption, and the text, icon and caption are kept in fields so that they can be changed for
// dismantling.
void BuildSellInfo(InventoryPopup& p, RectTransform& text) {
    InventoryPopup* pop = &p;
    RectTransform& sell = *UiFactory::CreateRect("SellInfo", text, kStretch, false);
    p.sellInfo = sell.gameObject();
    p.descriptionText = UiFactory::CreateText("Description", sell, At({0, 20}, {230, 60}), "",
                                              Label(12.0f, UiStyle::kCream));
    p.costIcon = UiFactory::CreateImage("CostIcon", sell, At({-40, -30}, {22, 22}),
                                        {.sprite = L::kCoinIcon, .preserveAspect = true});
    p.costText = UiFactory::CreateText("Cost", sell, At({16, -30}, {90, 20}), "",
                                       Label(14.0f, UiStyle::kGold, true, engine::TextAlignment::MiddleLeft));
    // The same button confirms either action. It carries no information about which one is meant,
    // so the popup has to remember that before the page opens.
    LabeledButton ok = MakeButton("Ok", sell, At({0, -100}, {120, 34}), Primary(14.0f), L::kSellCaption,
                                  [pop] { pop->CheckPopup(); });
    p.actionCaption = ok.label;
    p.okButton = ok.button->gameObject();
}

// Asks which of two equal places an item should go to. Each choice pairs a label with an equipment
// slot number, and that number goes straight to InventoryPopup::Equip(int), so it must be a valid
// slot and not a 0 or 1 choice index.
RectTransform& BuildChooser(InventoryPopup& p, RectTransform& root, const std::string& name, std::string_view question,
                            std::array<std::pair<std::string_view, int>, 2> choices) {
    InventoryPopup* pop = &p;
    RectTransform& chooser = *UiFactory::CreateRect(name, root, kStretch, false);
    RectTransform& box = UiFactory::CreateImage("Window", chooser, At({0, -6}, {300, 150}), UiStyle::kPanel)->rectTransform();
    UiFactory::CreateText("Question", box, At({0, 34}, {260, 24}), question, Label(14.0f, UiStyle::kCream, true));
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const auto [label, slot] = choices[i];
        // The step of 128 sets the buttons at x -64 and 64; at 110 wide they leave a gap of 18.
        // The object's name uses the slot number, so the ring chooser holds "Choice5" and
        // "Choice6".
        MakeButton("Choice" + std::to_string(slot), box, At({-64.0f + 128.0f * static_cast<float>(i), -22}, {110, 40}),
                   Primary(14.0f), label, [pop, slot] { pop->Equip(slot); });
    }
    MakeCloseButton(box, [pop] { pop->ReturnPopup(); });
    return chooser;
}

// Builds the window for choosing the level at which automatic enhancement stops. The slider's
// range is not set here, so it has to be set for the item before the window is used. Returns the
// close button so the caller can pass it on.
engine::Button* BuildTargetWindow(InventoryPopup& p, RectTransform& root) {
    InventoryPopup* pop = &p;
    RectTransform& target = *UiFactory::CreateRect("TargetLevel", root, kStretch, false);
    p.targetWindow = target.gameObject();
    const Framed framed = MakeWindow(target, At({0, -6}, {300, 170}), L::kTargetTitle);
    RectTransform& w = *framed.window;
    p.targetText = UiFactory::CreateText("Target", w, At({0, 26}, {120, 26}), "+1", Label(20.0f, UiStyle::kGold, true));
    engine::Image* track = UiFactory::CreateImage("Slider", w, At({0, -8}, {170, 14}),
                                                  {.sprite = "ui/slider_track", .border = {6, 6, 6, 6}});
    engine::Image* fill = UiFactory::CreateImage("Fill", track->rectTransform(), kStretch,
                                                 {.sprite = "ui/slider_fill", .border = {6, 6, 6, 6}});
    // Fill and handle ignore the pointer so that a press or drag anywhere on the bar lands on the
    // track, which carries the Slider.
    fill->raycastTarget = false;
    engine::Image* knob = UiFactory::CreateImage("Handle", track->rectTransform(), At({}, {22, 22}),
                                                 {.sprite = "ui/slider_knob"});
    knob->raycastTarget = false;
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    slider->fillRect = &fill->rectTransform();
    slider->handleRect = &knob->rectTransform();
    // The new value is dropped because SetTargetLevelText takes no argument and has to look the
    // level up itself. The label thus follows every change of the slider, whether by dragging or
    // by the plus and minus buttons.
    slider->onValueChanged.AddListener([pop](float) { pop->SetTargetLevelText(); });
    p.targetSlider = slider;
    MakeButton("Minus", w, At({-112, -8}, {30, 30}), Secondary(16.0f), "-", [pop] { pop->ControllUpgradeSlider(-1); });
    MakeButton("Plus", w, At({112, -8}, {30, 30}), Secondary(16.0f), "+", [pop] { pop->ControllUpgradeSlider(1); });
    MakeButton("Start", w, At({0, -52}, {120, 34}), Primary(14.0f), L::kStartAutoLabel, [pop] { pop->TryAutoUpgrade(); });
    // Closing first lets the popup cancel and then hides the window. Capturing target by reference
    // holds beyond this function because it names a rect in the scene, not a local object.
    return MakeCloseButton(w, [pop, &target] {
        pop->CancelStopUpgrade();
        target.gameObject()->SetActive(false);
    });
}

// Hangs from the popup's window rather than its root, so it disappears when the window is hidden.
// It has no close button; the confirm button, which calls CancelSucceedUpgrade, is its one
// control.
void BuildSuccessWindow(InventoryPopup& p, RectTransform& window) {
    InventoryPopup* pop = &p;
    RectTransform& success = UiFactory::CreateImage("Success", window, At({0, -4}, {260, 120}),
                                                    {.sprite = "ui/panel_small", .color = L::kDim,
                                                     .border = {10, 10, 10, 10}})
                                 ->rectTransform();
    UiFactory::CreateImage("Burst", success, At({0, 26}, {90, 90}), {.sprite = L::kSparkle})->raycastTarget = false;
    UiFactory::CreateText("Congratulation", success, At({0, 24}, {240, 24}), L::kCongratulation,
                          Label(18.0f, UiStyle::kGold, true));
    MakeButton("Ok", success, At({0, -30}, {110, 32}), Primary(14.0f), "확인", [pop] { pop->CancelSucceedUpgrade(); });
    success.gameObject()->SetActive(false);
    p.successWindow = success.gameObject();
}

// Carries the popup's controls that Build passes on to its own caller. These are plain pointers to
// scene objects and own nothing.
struct PopupParts {
    engine::Button* back = nullptr;
    engine::GameObject* target = nullptr;
    engine::Button* targetClose = nullptr;
};

// Fills the popup's fields from the outside in: window, picture side, text side, buttons, then the
// choosers and target window. The comparison, enhancement and selling pages all stretch over the
// same text block, so no more than one of them should be visible at a time.
PopupParts BuildPopup(InventoryPopup& p, RectTransform& root) {
    InventoryPopup* pop = &p;
    UiFactory::CreateShade(root);
    RectTransform& window = UiFactory::CreateImage("Window", root, L::kPopupRect, UiStyle::kPanel)->rectTransform();
    p.window = &window;
    // The same object as p.window, kept as an object handle for switching it on and off, while
    // p.window is used for its rect.
    p.infoWindow = window.gameObject();
    BuildPictureBlock(p, window);
    RectTransform& text = *UiFactory::CreateRect("TextBlock", window, At(L::kTextBlockPos, L::kTextBlockSize));
    p.textBlock = &text;
    p.nameText = UiFactory::CreateText("Name", text, At({0, 62}, {230, 22}), "", Label(16.0f, UiStyle::kPaleGold, true));
    RectTransform& column = *UiFactory::CreateRect("Info", text, kStretch);
    p.infoColumn = column.gameObject();
    p.infoNames = UiFactory::CreateText("Names", column, At({-66, 0}, {96, 100}), "",
                                        Label(12.0f, UiStyle::kPaleGold, false, engine::TextAlignment::UpperLeft));
    p.infoValues = UiFactory::CreateText("Values", column, At({24, 0}, {70, 100}), "",
                                         Label(12.0f, UiStyle::kCream, true, engine::TextAlignment::UpperRight));
    p.infoChanges = UiFactory::CreateText("Changes", column, At({96, 0}, {70, 100}), "",
                                          Label(11.0f, UiStyle::kCream, false, engine::TextAlignment::UpperLeft));
    BuildEnhancement(p, text);
    BuildSellInfo(p, text);
    RectTransform& buttons = *UiFactory::CreateRect("Buttons", window, At({0, -100}, {400, 40}));
    // The four everyday buttons share a parent, so they can be hidden in one step. They sit at the
    // same height as the enhancement and selling buttons, which take their place.
    p.normalButtons = buttons.gameObject();
    p.equipButtonLabel = MakeButton("Equip", buttons, At({-144, 0}, {90, 34}), Primary(14.0f), L::kEquipLabel,
                                    [pop] { pop->Equip(); })
                             .label;
    MakeButton("Enhance", buttons, At({-48, 0}, {90, 34}), Secondary(14.0f), L::kEnhanceLabel, [pop] {
        pop->Upgrade();
    });
    MakeButton("Sell", buttons, At({48, 0}, {90, 34}), Secondary(14.0f), L::kSellLabel, [pop] { pop->Sell(); });
    MakeButton("Dismantle", buttons, At({144, 0}, {90, 34}), Secondary(14.0f), L::kDismantleLabel,
               [pop] { pop->DismantlePopup(); });
    p.backButton = MakeCloseButton(window, [pop] { pop->Close(false); });
    BuildSuccessWindow(p, window);
    PopupParts parts{.back = p.backButton.get()};
    // The choosers and the target window hang from root and not from the window, so they can stay
    // visible while infoWindow is hidden. This parent stays active, and each chooser is switched
    // on its own.
    RectTransform& chooserShade = *UiFactory::CreateRect("Choosers", root, kStretch);
    p.handChooser = BuildChooser(p, chooserShade, "HandChooser", L::kChooseHand,
                                 {{{L::kRightHand, 0}, {L::kLeftHand, 1}}})
                        .gameObject();
    // Slots 5 and 6 are the ring places and 0 and 1 above the hands, numbered as in the hero's
    // panel.
    p.ringChooser = BuildChooser(p, chooserShade, "RingChooser", L::kChooseRing,
                                 {{{L::kRingOne, 5}, {L::kRingTwo, 6}}})
                        .gameObject();
    // Must run before the next line, because BuildTargetWindow is what sets p.targetWindow.
    parts.targetClose = BuildTargetWindow(p, root);
    parts.target = p.targetWindow.get();
    return parts;
}

// Builds the confirmation window for selling or dismantling several items. Title, description,
// cost and caption are kept in the manager's fields, so the one window can be worded for either
// action; it starts out worded for selling.
engine::Button* BuildCheckWindow(InventoryManager& m, RectTransform& root) {
    InventoryManager* inv = &m;
    const Framed framed = MakeWindow(root, L::kCheckWindowRect, L::kSellWindowTitle);
    RectTransform& w = *framed.window;
    m.checkWindow = root.gameObject();
    m.checkWindowTitle = framed.title;
    RectTransform& row = *UiFactory::CreateRect("Preview", w, L::kCheckPreviewRect);
    for (int i = 0; i < InventoryManager::kPreviewCount; ++i) {
        // Subtracting 3 puts view 3 at x 0, view 0 three spacings to the left and view 6 three to
        // the right. The row is centred only for seven views, so a change of kPreviewCount needs a
        // new middle value here.
        const float x = L::kPreviewSpacing * (static_cast<float>(i) - 3.0f);
        Slot* view = MakeSlotView("Preview" + std::to_string(i), row, At({x, 0}, {46, 46}), L::kSlotBackground,
                                  L::kPreviewPictureScale);
        view->isEquipSlot = true;
        // MakeSlotView leaves the frame as the pointer's target; switching it off makes the
        // previews display only.
        view->frame->raycastTarget = false;
        m.previewSlots[static_cast<std::size_t>(i)] = view;
    }
    m.moreSelectedText = UiFactory::CreateText("More", w, L::kMoreSelectedRect, L::kMoreSelectedText,
                                               Label(10.0f, UiStyle::kPaleGold))
                             ->gameObject();
    m.checkDescription = UiFactory::CreateText("Description", w, L::kCheckDescriptionRect, "", Label(12.0f));
    RectTransform& cost = MakeInset("Cost", w, L::kCheckCostRect);
    m.checkCostIcon = UiFactory::CreateImage("Icon", cost, At({-42, 0}, {22, 22}),
                                             {.sprite = L::kCoinIcon, .preserveAspect = true});
    m.checkCostText = UiFactory::CreateText("Amount", cost, At({12, 0}, {80, 20}), "",
                                            Label(14.0f, UiStyle::kGold, true, engine::TextAlignment::MiddleLeft));
    m.checkCostCaption = MakeButton("Confirm", w, L::kCheckButtonRect, Primary(15.0f), L::kSellCaption,
                                    [inv] { inv->ConfirmCheckWindow(); })
                             .label;
    // Hides the root, and the shade with it, without calling the manager. Any state that must be
    // reset after a cancelled sale therefore cannot rely on this button to reset it.
    return MakeCloseButton(w, [&root] { root.gameObject()->SetActive(false); });
}

}  // namespace

namespace InventoryWindow {

// Creates everything and returns pointers to the controllers, the close buttons and the windows a
// caller may need to operate. Each call makes a new canvas with new controllers. Both controllers
// keep the address of alert, so it must outlive them.
InventoryWindowParts Build(AlertPopup& alert) {
    RectTransform* canvas = UiFactory::CreateCanvas("Inventory", L::kCanvasSortingOrder);
    // The three roots are siblings, so the item popup and the check window can be opened or hidden
    // without affecting the inventory window. Controllers are added to the roots before any
    // content, because the builders write into their fields.
    RectTransform& windowRoot = *UiFactory::CreateRect("InventoryWindow", *canvas, kStretch, false);
    RectTransform& popupRoot = *UiFactory::CreateRect("ItemPopup", *canvas, kStretch, false);
    RectTransform& checkRoot = *UiFactory::CreateRect("CheckWindow", *canvas, kStretch, false);
    auto* m = windowRoot.gameObject()->AddComponent<InventoryManager>();
    auto* p = popupRoot.gameObject()->AddComponent<InventoryPopup>();
    // Has to come before BuildItemPanel, which reads m->popup for its slot factory. Otherwise new
    // item views would be given no popup to open.
    m->popup = p;
    m->alert = &alert;
    p->inven = m;
    p->alert = &alert;

    const Framed framed = MakeWindow(windowRoot, L::kWindowRect, L::kWindowTitle);
    InventoryWindowParts parts{.inventory = m, .popup = p};
    parts.close = MakeCloseButton(*framed.window, [m] { m->Close(); });
    BuildHeroPanel(*m, *framed.window);
    BuildItemPanel(*m, *framed.window);
    const PopupParts popup = BuildPopup(*p, popupRoot);
    parts.popupBack = popup.back;
    parts.targetWindow = popup.target;
    parts.targetClose = popup.targetClose;
    parts.checkClose = BuildCheckWindow(*m, checkRoot);
    parts.checkWindow = checkRoot.gameObject();
    return parts;
}

}  // namespace InventoryWindow
