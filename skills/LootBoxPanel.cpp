/*
 * Creates the loot box panel and both collected-loot strips as widget trees in code, taking sizes,
 * sprites and labels from lootbox_settings. Build attaches the box's behaviour, animator and ad
 * client to the panel's root, then lets the stage, button and info builders store their widgets in
 * that behaviour's fields. BuildLootLists fills a single popup component with the slots of both
 * strips. The two share the battle manager: Build leaves the box behaviour there and
 * BuildLootLists links the popup to it, so Build has to run first.
 */
#include "skills/LootBoxPanel.h"

#include <string>

#include "battle/GameSceneManager.h"
#include "core/Global.h"
#include "core/RewardAdManager.h"
#include "core/UiFactory.h"
#include "engine/anim/Animator.h"
#include "skills/LootBoxAnimations.h"
#include "skills/LootBoxManager.h"
#include "skills/LootBoxSettings.h"
#include "skills/LootPopup.h"
#include "skills/LootSlot.h"

namespace {

namespace B = lootbox_settings::Box;
namespace L = lootbox_settings::Loot;
using engine::RectTransform;

LabeledButton PanelButton(const std::string& name, RectTransform& parent, const UiRect& rect, std::string_view label,
                          const ImageStyle& image, const TextStyle& text, int sound) {
    return UiFactory::CreateButton(
        name, parent, rect, {.image = image, .label = text, .labelRect = UiStyle::kButtonLabelRect, .clickSound = sound},
        label);
}

// Without a sprite argument the image is only a placeholder in the layout, to be given its art
// later.
engine::Image* Picture(const std::string& name, RectTransform& parent, const UiRect& rect, std::string_view sprite = {}) {
    engine::Image* image = UiFactory::CreateImage(name, parent, rect, {.sprite = sprite, .preserveAspect = true});
    // Pictures take no pointer input, so a decorative image can't swallow a click meant for a
    // control.
    image->raycastTarget = false;
    return image;
}

// The ray behind the box, the box with its closed and open art, and the result above.
void BuildStage(LootBoxManager& box, RectTransform& window) {
    RectTransform* stage = UiFactory::CreateRect("Stage", window, B::kStage);
    box.ray = Picture("Ray", *stage, B::kRay, B::kRaySprite);
    RectTransform* chest = UiFactory::CreateRect("Box", *stage, B::kBox);
    // Closed and Open fill the same rectangle, so swapping them leaves the box in place. Neither
    // gets a sprite here, because the art depends on the tier.
    box.boxClosed = Picture("Closed", *chest, kStretch);
    box.boxOpen = Picture("Open", *chest, kStretch);

    RectTransform* result = UiFactory::CreateRect("Result", *stage, B::kResult);
    box.resultRect = result;
    box.emptyDescPos = B::kEmptyDescPos;
    box.fillDescPos = B::kFillDescPos;
    RectTransform* art = UiFactory::CreateRect("Art", *result, {.size = B::kResultPicture.size});
    // The scale applies to the frame and all three pictures together: at 0.5 a 64-unit picture
    // covers 32 units of the result block.
    art->transform()->localScale = {B::kArtScale, B::kArtScale};
    engine::Image* frame = Picture("GradeFrame", *art, B::kResultPicture);
    frame->gameObject()->SetActive(false);
    box.gradeFrame = frame;
    // The order is the index into resultImage: 0 is the main picture, 1 and 2 the extra parts.
    for (const char* part : {"Picture", "Extra0", "Extra1"}) {
        box.resultImage.push_back(Picture(part, *art, B::kResultPicture));
    }
    box.EA = UiFactory::CreateShadowedText("Caption", *result, B::kCaption, "", B::kCaptionStyle);
    // The description hangs on the stage, not on the result block, so it stays put when the block
    // moves. With the block at y 83 the caption's top is at 83 - 36 = 47, above the description's
    // top at -14; with the block at 14 it drops to -22.
    box.skillDesc = UiFactory::CreateText("Description", *stage, B::kDescription, "", B::kDescriptionStyle);
    // The loop runs over kIcons but writes into a fixed array of six, so a longer list needs a
    // larger icon array too.
    for (size_t i = 0; i < B::kIcons.size(); ++i) box.icon[i] = std::string(B::kIcons[i]);
}

void BuildInfo(LootBoxManager& box, RectTransform& window) {
    RectTransform* root = UiFactory::CreateRect("Info", window, kStretch, false);
    UiFactory::CreateShade(*root);
    engine::Image* frame = UiFactory::CreateImage("Window", *root, B::kInfoWindow, UiStyle::kPanelSmall);
    RectTransform& info = frame->rectTransform();
    box.infoTitle = UiFactory::CreateText("Title", info, B::kInfoTitle, "", B::kTitleStyle);
    box.infoText = UiFactory::CreateText("Text", info, B::kInfoText, "", B::kInfoTextStyle);
    // The click handler outlives this function, so it captures its own Ref and tests it before
    // each call.
    engine::Ref<LootBoxManager> ref = &box;
    PanelButton("OK", info, B::kInfoOk, B::kInfoOkLabel, UiStyle::kPrimaryImage, UiStyle::kPrimaryLabel,
                Global::SelectSFXId)
        .button->onClick.AddListener([ref] {
            if (ref) ref->CloseInfo();
        });
    box.infoPopup = root->gameObject();
}

void BuildButtons(LootBoxManager& box, RectTransform& window) {
    engine::Ref<LootBoxManager> ref = &box;
    PanelButton("Close", window, B::kClose, B::kCloseLabel, UiStyle::kPrimaryImage, UiStyle::kPrimaryLabel,
                Global::SelectSFXId)
        .button->onClick.AddListener([ref] {
            if (ref) ref->CloseBox();
        });
    // Unlike Close and OK, this button is created with kNoClickSound.
    engine::Button* refresh = PanelButton("Refresh", window, B::kRefresh, B::kRefreshLabel, UiStyle::kSecondaryImage,
                                          UiStyle::kSecondaryLabel, kNoClickSound)
                                  .button;
    refresh->onClick.AddListener([ref] {
        if (ref) ref->ViewAd();
    });
    box.adButton = refresh->gameObject();
}

LootSlot* BuildSlot(RectTransform& strip, int entry) {
    // Each cell is built at the strip's left edge with no offset of its own; the spacing goes to
    // the popup as entrySpacing. At 34 apart, eight cells of 30 take 7 * 34 + 30 = 268 of the
    // strip's 280 units.
    const UiRect rect{.anchorMin = {0.0f, 0.5f}, .anchorMax = {0.0f, 0.5f}, .pivot = {0.0f, 0.5f},
                      .size = L::kEntrySize};
    engine::Image* back = UiFactory::CreateImage("Entry" + std::to_string(entry), strip, rect, UiStyle::kPanelSmall);
    back->raycastTarget = false;
    RectTransform& cell = back->rectTransform();
    auto* slot = back->gameObject()->AddComponent<LootSlot>();
    engine::Image* frame = Picture("GradeRound", cell, kStretch);
    frame->gameObject()->SetActive(false);
    slot->gradeRound = frame;
    for (const char* part : {"Picture", "Extra0", "Extra1"}) {
        slot->itemSprite.push_back(Picture(part, cell, {.size = L::kJewelIconSize}));
    }
    slot->eaText = UiFactory::CreateShadowedText("Count", cell, L::kCount, "", L::kCountStyle);
    slot->Jewel = L::kJewelIconSize;
    slot->equipmentScale = L::kEquipmentScale;
    // A slot starts inactive, so an unused one leaves no empty frame on screen.
    back->gameObject()->SetActive(false);
    return slot;
}

std::vector<engine::Ref<LootSlot>> BuildStrip(RectTransform& parent, const UiRect& rect) {
    RectTransform* strip = UiFactory::CreateRect("LootList", parent, rect);
    std::vector<engine::Ref<LootSlot>> slots;
    // The number of slots is fixed here, and a slot's place in the vector equals its entry number.
    for (int entry = 0; entry < L::kEntryCount; ++entry) slots.push_back(BuildSlot(*strip, entry));
    return slots;
}

}  // namespace

void LootBoxPanel::Build(GameSceneManager& manager, RectTransform& popups) {
    RectTransform* root = UiFactory::CreateRect("LootBox", popups, kStretch, false);
    UiFactory::CreateShade(*root);
    engine::Image* frame = UiFactory::CreateImage("Window", *root, B::kWindow, UiStyle::kPanel);
    RectTransform& window = frame->rectTransform();
    engine::Image* ribbon = UiFactory::CreateImage("Ribbon", window, B::kTitle, UiStyle::kRibbon);
    UiFactory::CreateText("Title", ribbon->rectTransform(), B::kTitleText, B::kTitleLabel, B::kTitleStyle);

    engine::GameObject* panel = root->gameObject();
    // The behaviour has to exist before the builders below run, since they write straight into its
    // fields.
    auto* box = panel->AddComponent<LootBoxManager>();
    box->animator = panel->AddComponent<engine::Animator>();
    box->adClient = panel->AddComponent<RewardAdClient>();
    BuildStage(*box, window);
    BuildButtons(*box, window);
    BuildInfo(*box, window);
    box->animator->SetController(LootBoxAnimations::Box());
    manager.lootBox = panel;
    manager.lootBoxManager = box;
}

void LootBoxPanel::BuildLootLists(GameSceneManager& manager, RectTransform& hud, RectTransform& resultScreen) {
    // One popup on the HUD object holds both strips, including the one parented to the result
    // screen.
    auto* popup = hud.gameObject()->AddComponent<LootPopup>();
    popup->lootSlots = BuildStrip(hud, L::kBattleStrip);
    popup->resultLootSlots = BuildStrip(resultScreen, L::kResultStrip);
    popup->coinSprite = std::string(B::kIcons[0]);
    popup->entrySpacing = L::kEntrySpacing;
    manager.lootsPopup = popup;
    // If Build has not run yet, this link is skipped silently: the strips exist, but the box has
    // no popup to reach.
    if (manager.lootBoxManager) manager.lootBoxManager->lootPopup = popup;
}
