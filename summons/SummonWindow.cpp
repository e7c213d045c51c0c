/*
 * Builds the summon window's object tree in code and ties its controls to SummonPopup and DrawBox,
 * which do the actual work. The popup component sits on the root, while the visible part is a
 * child that holds the window and, after it, the draw box. The builders hand pointers up to
 * BuildSummonWindow, which stores them in the popup and returns the parts that others connect to.
 * ConnectAlert is a separate second step and has to run before a control raises an alert, since
 * the ad failure handler dereferences alertPopup.
 */
#include "summons/SummonWindow.h"

#include <string>

#include "core/Global.h"
#include "core/SoundManager.h"
#include "core/UiFactory.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Slider.h"
#include "lobby/LobbyLayout.h"
#include "summons/DrawBoxAnimation.h"
#include "summons/SummonSettings.h"

namespace S = summon_settings;
namespace L = LobbyLayout;

namespace {

constexpr ButtonStyle kBuyStyle{.image = UiStyle::kPrimaryImage, .clickSound = kNoClickSound};
constexpr ButtonStyle kFreeStyle{.image = UiStyle::kSecondaryImage, .clickSound = kNoClickSound};
constexpr ButtonStyle kOkStyle{
    .image = UiStyle::kPrimaryImage, .label = UiStyle::kPrimaryLabel, .labelRect = UiStyle::kButtonLabelRect};

UiRect Placed(engine::Vec2 position, engine::Vec2 size) { return {.position = position, .size = size}; }

engine::Button* CloseButton(engine::RectTransform& parent, const UiRect& rect) {
    return UiFactory::CreateButton("Close", parent, rect, {.image = UiStyle::kCloseImage}).button;
}

// "1회 소환" with the jewel price beside it.
engine::Button* BuyButton(engine::RectTransform& parent, const std::string& name, const UiRect& rect,
                          std::string_view label, int price) {
    // The price is only printed. What gets charged depends on the listener the caller attaches, so
    // both must use the same amount.
    engine::Button* button = UiFactory::CreateButton(name, parent, rect, kBuyStyle).button;
    engine::RectTransform& face = button->rectTransform();
    UiFactory::CreateText("Label", face, S::kBuyLabelRect, label, S::kBuyLabelStyle);
    UiFactory::CreateImage("Jewel", face, S::kPriceIconRect, {.sprite = S::kJewelIcon, .preserveAspect = true});
    UiFactory::CreateText("Price", face, S::kPriceTextRect, std::to_string(price), S::kPriceTextStyle);
    return button;
}

struct LevelDisplay {
    engine::Slider* slider = nullptr;
    engine::Text* level = nullptr;
    engine::Text* exp = nullptr;
};

// Builds a slider that is purely a gauge: input and raycasts are off, and it works on the fill
// image it is given as fillRect. The texts are placeholders until the popup writes the stored
// level and experience.
LevelDisplay BuildLevelDisplay(engine::RectTransform& card) {
    LevelDisplay display;
    display.level = UiFactory::CreateText("Level", card, S::kLevelTextRect, "Lv.1", S::kLevelTextStyle);
    engine::Image* groove = UiFactory::CreateImage("Exp", card, S::kSliderRect, {.sprite = "ui/bar_bg"});
    engine::Image* fill = UiFactory::CreateImage("Fill", groove->rectTransform(), kStretch, {.sprite = "ui/bar_fill_exp"});
    fill->raycastTarget = false;
    groove->raycastTarget = false;
    display.slider = groove->gameObject()->AddComponent<engine::Slider>();
    display.slider->interactable = false;
    display.slider->transition = engine::Transition::None;
    display.slider->fillRect = &fill->rectTransform();
    display.exp = UiFactory::CreateShadowedText("ExpText", groove->rectTransform(), kStretch, "", S::kExpTextStyle);
    return display;
}

// Needs the draw box to exist already, since AdsButton keeps a pointer to it. infoPopup stays
// unset here and is filled in by ConnectAlert.
AdsButton* BuildFreeButton(engine::RectTransform& card, AdsType kind, SummonPopup& popup, DrawBox& box) {
    engine::Button* button = UiFactory::CreateButton("Free", card, S::kFreeButtonRect, kFreeStyle).button;
    UiFactory::CreateText("Caption", button->rectTransform(), S::kFreeCaptionRect, S::kFreeCaption, S::kFreeLabelStyle);
    engine::Text* label =
        UiFactory::CreateText("Label", button->rectTransform(), S::kFreeLabelRect, "(5 / 5)", S::kFreeLabelStyle);
    auto* client = button->gameObject()->AddComponent<RewardAdClient>();
    // alertPopup is looked up when the failure happens, not now, so this may be wired before
    // ConnectAlert has set it.
    client->showFailurePopup = [&popup](const std::string& title, const std::string& text) {
        popup.alertPopup->Alert(title, text, nullptr, true);
    };
    auto* ads = button->gameObject()->AddComponent<AdsButton>();
    ads->adsType = kind;
    ads->summonPopup = &popup;
    ads->drawBox = &box;
    ads->button = button;
    ads->buttonText = label;
    ads->adClient = client;
    button->onClick.AddListener([ads] { ads->Clicked(); });
    return ads;
}

struct Card {
    engine::RectTransform* rect = nullptr;
    LevelDisplay level;
};

// kind is 0 for equipment and 1 for eggs, as in SummonKind, and indexes the two-entry settings
// tables, so no other value may be passed.
Card BuildCard(engine::RectTransform& window, std::size_t kind, SummonPopup& popup) {
    Card card;
    card.rect = &UiFactory::CreateImage(kind == 0 ? "Equip" : "Egg", window,
                                        Placed({S::kCardX[kind], S::kCardY}, S::kCardSize), UiStyle::kPanelSmall)
                     ->rectTransform();
    UiFactory::CreateText("Title", *card.rect, S::kCardTitleRect, S::kCardTitles[kind], S::kCardTitleStyle);
    UiFactory::CreateImage("Picture", *card.rect, S::kCardPictureRect,
                           {.sprite = S::kCardPictures[kind], .preserveAspect = true});
    card.level = BuildLevelDisplay(*card.rect);
    // Copied into each handler below: the local is gone by the time of a click, whereas the popup
    // is a component of the root and is captured by reference.
    const bool equip = kind == 0;
    UiFactory::CreateButton("Chance", *card.rect, S::kChanceButtonRect, S::kSmallButtonStyle, S::kChanceLabel)
        .button->onClick.AddListener([&popup, equip] {
            if (equip) {
                popup.ShowEquipSummonInfo();
            } else {
                popup.ShowPetSummonInfo();
            }
        });
    BuyButton(*card.rect, "Single", Placed({S::kBuyButtonX[0], S::kBuyButtonY}, S::kBuyButtonSize), S::kSingleLabel,
              S::kSinglePrice)
        ->onClick.AddListener([&popup, equip] {
            if (equip) {
                // The buy calls take the price, not the number of draws: 10 for one, 100 for a set
                // of 11.
                popup.SummonEquip(S::kSinglePrice);
            } else {
                popup.SummonEgg(S::kSinglePrice);
            }
        });
    BuyButton(*card.rect, "Set", Placed({S::kBuyButtonX[1], S::kBuyButtonY}, S::kBuyButtonSize), S::kSetLabel,
              S::kSetPrice)
        ->onClick.AddListener([&popup, equip] {
            if (equip) {
                popup.SummonEquip(S::kSetPrice);
            } else {
                popup.SummonEgg(S::kSetPrice);
            }
        });
    return card;
}

// index is the page's slot in the popup's three arrays. Both pages are stretched over the same
// viewport and start on top of each other; moving them apart and filling in level and values is
// left to the popup.
engine::RectTransform& BuildPage(engine::RectTransform& viewport, SummonPopup& popup, std::size_t index) {
    engine::RectTransform* page = UiFactory::CreateRect("Page" + std::to_string(index), viewport, kStretch);
    popup.pages[index] = page;
    popup.pageLevels[index] = UiFactory::CreateText("Level", *page, S::kPageLevelRect, "", S::kCardTitleStyle);
    UiFactory::CreateText("Names", *page, S::kPageNamesRect, S::kChanceNames, S::kPageTextStyle);
    popup.pageValues[index] = UiFactory::CreateText("Values", *page, S::kPageValuesRect, "", S::kPageTextStyle);
    return *page;
}

engine::Button* BuildChancePanel(engine::RectTransform& window, SummonPopup& popup) {
    engine::RectTransform& panel =
        UiFactory::CreateImage("Chances", window, S::kChancePanelRect, UiStyle::kPanel)->rectTransform();
    UiFactory::CreateText("Title", panel, S::kChanceTitleRect, S::kChanceTitle, S::kCardTitleStyle);
    engine::RectTransform* viewport = UiFactory::CreateRect("Viewport", panel, S::kPageViewportRect);
    // Clips the pages to the viewport, so that one sliding out disappears at its edge instead of
    // crossing the arrows.
    viewport->gameObject()->AddComponent<engine::RectMask2D>();
    BuildPage(*viewport, popup, 0);
    BuildPage(*viewport, popup, 1);
    for (std::size_t side = 0; side < 2; ++side) {
        const int step = side == 0 ? -1 : 1;
        UiFactory::CreateButton(side == 0 ? "Previous" : "Next", panel,
                                Placed({S::kPageArrowX[side], -10.0f}, S::kPageArrowSize), S::kSmallButtonStyle,
                                side == 0 ? "<" : ">")
            .button->onClick.AddListener([&popup, step] { popup.ScrollPage(step); });
    }
    popup.chancePanel = panel.gameObject();
    engine::Button* close = CloseButton(panel, L::kCloseRect);
    // Capturing the reference panel refers to the RectTransform itself, not to the local name, so
    // the handler stays valid after this function returns.
    close->onClick.AddListener([&panel] { panel.gameObject()->SetActive(false); });
    panel.gameObject()->SetActive(false);
    return close;
}

// Of these pieces only the opened box is handed to DrawBox. The glow, shaker, closed boxes and
// burst are left to be found through their place and name in the tree, so renaming or moving one
// affects whatever looks it up.
void BuildStage(engine::RectTransform& root, DrawBox& box) {
    engine::RectTransform* stage = UiFactory::CreateRect("Stage", root, S::kStageRect);
    UiFactory::CreateImage("Glow", *stage, S::kGlowRect, {.sprite = S::kGlowSprite});
    engine::RectTransform* shaker = UiFactory::CreateRect("Shaker", *stage, S::kBoxRect);
    const std::array<const char*, 4> names{"Wooden", "Iron", "Golden", "Crystal"};
    for (std::size_t kind = 0; kind < names.size(); ++kind) {
        UiFactory::CreateImage(names[kind], *shaker, kStretch,
                               {.sprite = S::kClosedBoxSprites[kind], .preserveAspect = true})
            ->gameObject()
            ->SetActive(kind == 0);
    }
    box.openedBox = UiFactory::CreateImage("Opened", *shaker, kStretch,
                                           {.sprite = S::kOpenBoxSprites[0], .preserveAspect = true});
    box.openedBox->gameObject()->SetActive(false);
    UiFactory::CreateImage("Burst", *stage, S::kBurstRect, {.sprite = S::kBurstSprite})->gameObject()->SetActive(false);
}

void BuildTiles(engine::RectTransform& root, DrawBox& box) {
    engine::RectTransform* tiles = UiFactory::CreateRect("Tiles", root, kStretch);
    // The rect handed over for shaking is the holder of the tiles, not the stage's child named
    // Shaker, so the tiles move together.
    box.boxShaker = tiles;
    std::size_t index = 0;
    for (std::size_t row = 0; row < S::kTilesPerRow.size(); ++row) {
        const int perRow = S::kTilesPerRow[row];
        // index runs on across the rows: tiles 0 to 5 fill the first row and 6 to 10 the second,
        // 11 slots in total.
        for (int column = 0; column < perRow; ++column, ++index) {
            // Centres the row on 0: with six tiles the first sits at (0 - 2.5) * 78 = -195 and the
            // last at 195; with five they run from -156 to 156.
            const float x = (static_cast<float>(column) - static_cast<float>(perRow - 1) * 0.5f) * S::kTileSpacing;
            box.slots[index] =
                DrawBoxSlot::Create(*tiles, "Tile" + std::to_string(index), Placed({x, S::kTileRowY[row]}, S::kTileSize));
        }
    }
    engine::RectTransform* reveal = UiFactory::CreateRect("Reveal", root, kStretch);
    box.singleSlot = DrawBoxSlot::Create(*reveal, "Single", S::kSingleTileRect);
    box.resultText = UiFactory::CreateText("ResultText", *reveal, S::kResultTextRect, "", S::kResultTextStyle);
    reveal->gameObject()->SetActive(false);
}

engine::Button* BuildBoxButtons(engine::RectTransform& root, DrawBox& box) {
    engine::Button* ok = UiFactory::CreateButton("OK", root, S::kOkRect, kOkStyle, S::kOkLabel).button;
    ok->onClick.AddListener([&box] {
        SoundManager::Instance()->PlaySFX(Global::CancelSFXId);
        box.gameObject()->SetActive(false);
    });
    box.okButton = ok->gameObject();
    // Three parallel arrays: entry 0 describes the single draw and entry 1 the set, so label,
    // price and count must stay in step.
    const std::array<std::string_view, 2> labels{S::kSingleLabel, S::kSetLabel};
    const std::array<int, 2> prices{S::kSinglePrice, S::kSetPrice};
    const std::array<int, 2> drawtimes{S::kSingleCount, S::kSetCount};
    for (std::size_t i = 0; i < 2; ++i) {
        engine::Button* again = BuyButton(root, i == 0 ? "AgainSingle" : "AgainSet",
                                          Placed({S::kRedrawX[i], S::kRedrawY}, S::kBuyButtonSize), labels[i], prices[i]);
        // ReDrawBox takes the number of draws, 1 or 11, unlike the card buttons, which pass the
        // price. It is copied because the array is local.
        again->onClick.AddListener([&box, drawtime = drawtimes[i]] { box.ReDrawBox(drawtime); });
        box.redrawButtons[i] = again->gameObject();
    }
    // Created after the draw-again buttons so that it lies over them.
    box.cover = UiFactory::CreateImage("Cover", root, S::kCoverRect, {.color = S::kCoverColor})->gameObject();
    return ok;
}

DrawBox* BuildDrawBox(engine::RectTransform& parent, SummonPopup& popup, engine::Button*& ok) {
    engine::RectTransform* root = UiFactory::CreateRect("DrawBox", parent, kStretch);
    UiFactory::CreateShade(*root, S::kBoxShade);
    auto* box = root->gameObject()->AddComponent<DrawBox>();
    box->summonPopup = &popup;
    BuildStage(*root, *box);
    BuildTiles(*root, *box);
    ok = BuildBoxButtons(*root, *box);
    auto* animator = root->gameObject()->AddComponent<engine::Animator>();
    animator->SetController(DrawBoxAnimation::Controller());
    // Lets the animator hold its state when OK deactivates the box, instead of losing it with the
    // object.
    animator->keepStateOnDisable = true;
    box->animator = animator;
    root->gameObject()->SetActive(false);
    return box;
}

}  // namespace

SummonWindowParts BuildSummonWindow(engine::RectTransform& canvas) {
    engine::RectTransform* root = UiFactory::CreateRect("Summon", canvas, kStretch);
    auto* popup = root->gameObject()->AddComponent<SummonPopup>();
    engine::RectTransform* shown = UiFactory::CreateRect("Popup", *root, kStretch, false);
    // The popup component is on the root, so switching this child off hides the window without
    // disabling the component.
    popup->window = shown->gameObject();
    UiFactory::CreateShade(*shown);
    engine::RectTransform& window =
        UiFactory::CreateImage("Window", *shown, S::kWindowRect, UiStyle::kPanel)->rectTransform();
    engine::Image* ribbon = UiFactory::CreateImage("Ribbon", window, L::kRibbonRect, UiStyle::kRibbon);
    UiFactory::CreateText("Title", ribbon->rectTransform(), L::kRibbonTextRect, S::kWindowTitle, L::kRibbonTextStyle);
    SummonWindowParts parts{.popup = popup};
    const Card equip = BuildCard(window, 0, *popup);
    const Card egg = BuildCard(window, 1, *popup);
    popup->equipSlider = equip.level.slider;
    popup->equipLevelText = equip.level.level;
    popup->equipExpText = equip.level.exp;
    popup->eggSlider = egg.level.slider;
    popup->eggLevelText = egg.level.level;
    popup->eggExpText = egg.level.exp;
    UiFactory::CreateButton("PetInfo", *egg.rect, S::kPetInfoButtonRect, S::kSmallButtonStyle, "?")
        .button->onClick.AddListener([popup] { popup->PetInfo(); });
    engine::Button* tutorial =
        UiFactory::CreateButton("Tutorial", window, S::kTutorialRect, kOkStyle, S::kTutorialLabel).button;
    tutorial->onClick.AddListener([popup] { popup->TutoButton(); });
    popup->tutorialButton = tutorial->gameObject();
    tutorial->gameObject()->SetActive(false);
    parts.close = CloseButton(window, L::kCloseRect);
    parts.close->onClick.AddListener([popup] { popup->Close(); });
    parts.chanceClose = BuildChancePanel(window, *popup);
    // Parented to the popup area rather than to the window, and built after it, so the draw box
    // stretches over everything, including an open chance panel.
    parts.drawBox = BuildDrawBox(*shown, *popup, parts.drawBoxOk);
    popup->drawBox = parts.drawBox;
    // These come last because they take the draw box by reference.
    parts.equipAds = BuildFreeButton(*equip.rect, AdsType::Equip, *popup, *parts.drawBox);
    parts.petAds = BuildFreeButton(*egg.rect, AdsType::Pet, *popup, *parts.drawBox);
    return parts;
}

// Gives one alert to the popup and both free draw buttons. Until this has run their pointers are
// unset, and a failed ad would have nothing to show its message with.
void ConnectAlert(const SummonWindowParts& parts, AlertPopup& alert) {
    parts.popup->alertPopup = &alert;
    parts.equipAds->infoPopup = &alert;
    parts.petAds->infoPopup = &alert;
}
