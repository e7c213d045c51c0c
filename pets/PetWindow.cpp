/*
 * Builds the pet window, its overlays and the companion popup as scene objects and wires their
 * buttons. Build works in order of need: the popup comes before the slots that open it, and the
 * hatch windows, egg choice and pet list come before the incubators that point to them. Connect
 * then gives the slots the alert, and FillMountTab adds the mounts to the inventory, using the
 * same popup. The parts handed back refer to objects in the scene and are usable as long as those
 * exist.
 */
#include "pets/PetWindow.h"

#include <string>
#include <vector>

#include "core/AlertPopup.h"
#include "core/BoxManager.h"
#include "core/Global.h"
#include "core/SoundManager.h"
#include "core/UiFactory.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "equipment/InventoryManager.h"
#include "lobby/LobbyLayout.h"
#include "pets/EggInvenManager.h"
#include "pets/HatchIncubator.h"
#include "pets/HorseSlot.h"
#include "pets/PetInvenPopup.h"
#include "pets/PetPopup.h"
#include "pets/PetSettings.h"
#include "pets/PetSlot.h"
#include "summons/SummonSettings.h"

namespace P = pet_settings;
namespace L = LobbyLayout;

namespace {

UiRect Placed(engine::Vec2 position, engine::Vec2 size) { return {.position = position, .size = size}; }

// The listener keeps a reference to closes, so that object must live at least as long as the
// button; the callers pass the overlay the button lies in. The egg choice and the companion popup
// wire their own buttons instead, since closing them goes through their Close methods.
engine::Button* CloseButton(engine::RectTransform& parent, engine::GameObject& closes) {
    engine::Button* close =
        UiFactory::CreateButton("Close", parent, L::kCloseRect, {.image = UiStyle::kCloseImage}).button;
    close->onClick.AddListener([&closes] {
        SoundManager::Instance()->PlaySFX(Global::CancelSFXId);
        closes.SetActive(false);
    });
    return close;
}

// A framed panel over the window with a shade under it, hidden.
engine::RectTransform& Overlay(engine::RectTransform& parent, const std::string& name, const UiRect& rect,
                               std::string_view title) {
    // The panel is made a direct child of this root, and RootOf depends on that. Show and hide the
    // root, since hiding just the panel would leave the shade over the window.
    engine::RectTransform* root = UiFactory::CreateRect(name, parent, kStretch);
    UiFactory::CreateShade(*root);
    engine::RectTransform& panel = UiFactory::CreateImage("Panel", *root, rect, UiStyle::kPanel)->rectTransform();
    UiFactory::CreateText("Title", panel, P::kPanelTitleRect, title, P::kCaptionStyle);
    root->gameObject()->SetActive(false);
    return panel;
}

// Gives the object to show or hide for a panel from Overlay: the parent, which also holds the
// shade. For a rectangle made any other way the parent would be some unrelated container.
engine::GameObject& RootOf(engine::RectTransform& panel) { return panel.transform()->parent()->gameObject(); }

// One set of hatch windows is built and its pointers go into every incubator, so what one
// incubator writes there replaces what another left.
struct HatchWindows {
    engine::Button* infoButton = nullptr;
    engine::GameObject* info = nullptr;
    engine::Button* infoClose = nullptr;
    engine::GameObject* result = nullptr;
    engine::Button* resultClose = nullptr;
    engine::Image* frame = nullptr;
    engine::Image* egg = nullptr;
    engine::Image* pet = nullptr;
    engine::Image* burst = nullptr;
    engine::Text* grade = nullptr;
    engine::Text* detail = nullptr;
};

HatchWindows BuildHatchWindows(engine::RectTransform& window) {
    HatchWindows built;
    engine::RectTransform& info = Overlay(window, "HatchInfo", P::kInfoPanelRect, P::kInfoTitle);
    UiFactory::CreateText("Text", info, P::kInfoTextRect, P::kInfoText, P::kPanelTextStyle);
    // No listener is added here: the button goes to the incubators as directButton, and the three
    // share it.
    built.infoButton = UiFactory::CreateButton("Complete", info, P::kPanelButtonRect, P::kPrimaryStyle, P::kCompleteNow).button;
    built.info = &RootOf(info);
    built.infoClose = CloseButton(info, *built.info);

    engine::RectTransform& result = Overlay(window, "HatchResult", P::kResultPanelRect, P::kResultTitle);
    built.burst = UiFactory::CreateImage("Burst", result, P::kResultFrameRect, {.sprite = P::kHatchBurst});
    // Hidden on its own as well, so opening the result window does not by itself show the burst.
    built.burst->gameObject()->SetActive(false);
    built.frame = UiFactory::CreateImage("Frame", result, P::kResultFrameRect, {.sprite = "ui/frame_grade_0"});
    // Pet and egg are children of the frame, so their rectangles are relative to it.
    built.pet = UiFactory::CreateImage("Pet", built.frame->rectTransform(), P::kResultPetRect, {.preserveAspect = true});
    built.egg = UiFactory::CreateImage("Egg", built.frame->rectTransform(), P::kResultEggRect, {.preserveAspect = true});
    built.grade = UiFactory::CreateText("Grade", result, P::kResultGradeRect, "", P::kResultGradeStyle);
    built.detail = UiFactory::CreateText("Detail", result, P::kResultDetailRect, "", P::kResultDetailStyle);
    built.result = &RootOf(result);
    engine::Button* ok = UiFactory::CreateButton("OK", result, P::kPanelButtonRect, P::kPrimaryStyle, P::kOkLabel).button;
    // Captures a copy of the pointer, because built is a local that is gone when the button is
    // clicked.
    ok->onClick.AddListener([target = built.result] {
        SoundManager::Instance()->PlaySFX(Global::SelectSFXId);
        target->SetActive(false);
    });
    built.resultClose = ok;
    return built;
}

// The index must be 0 to 2, as it picks the x position from kIncubatorX. The component is added
// first and receives its pointers one by one, so it is complete only when this function returns.
HatchIncubator* BuildIncubator(engine::RectTransform& hatchery, int index, const HatchWindows& windows,
                               EggInvenManager& eggs, PetInvenPopup& pets) {
    engine::RectTransform* root = UiFactory::CreateRect(
        "Incubator" + std::to_string(index), hatchery,
        Placed({P::kIncubatorX[static_cast<std::size_t>(index)], P::kIncubatorY}, P::kIncubatorSize));
    auto* incubator = root->gameObject()->AddComponent<HatchIncubator>();
    incubator->index = index;
    incubator->inUse = UiFactory::CreateImage("Warm", *root, P::kIncubatorGlowRect, {.sprite = P::kHatchingGlow})->gameObject();
    incubator->readyGlow = UiFactory::CreateImage("Ready", *root, P::kIncubatorGlowRect, {.sprite = P::kReadyGlow})->gameObject();
    UiFactory::CreateImage("Incubator", *root, P::kIncubatorPictureRect, {.sprite = P::kIncubatorSprite});
    incubator->eggImage = UiFactory::CreateImage("Egg", *root, P::kIncubatorEggRect, {.preserveAspect = true});
    incubator->timeText = UiFactory::CreateText("Time", *root, P::kTimeTextRect, "", P::kTimeTextStyle);
    incubator->timeHolder = incubator->timeText->gameObject();
    LabeledButton button = UiFactory::CreateButton("Button", *root, P::kIncubatorButtonRect,
                                                   {.image = UiStyle::kSecondaryImage, .label = P::kIncubatorButtonLabel,
                                                    .labelRect = UiStyle::kButtonLabelRect},
                                                   P::kChooseEgg);
    // The picture behind the label sits on the button's own object, so it is looked up there.
    incubator->buttonImage = button.button->gameObject()->GetComponent<engine::Image>();
    incubator->buttonText = button.label;
    button.button->onClick.AddListener([incubator] { incubator->Clicked(); });
    incubator->eggInven = &eggs;
    incubator->petList = &pets;
    incubator->drawPet = windows.result;
    incubator->resultFrame = windows.frame;
    incubator->resultEgg = windows.egg;
    incubator->resultPet = windows.pet;
    incubator->resultGrade = windows.grade;
    incubator->resultDetail = windows.detail;
    incubator->burst = windows.burst;
    incubator->Info = windows.info;
    incubator->directButton = windows.infoButton;
    return incubator;
}

EggSlot* BuildEggSlot(engine::RectTransform& panel, int grade) {
    // Centres six slots on the panel: grade 0 is at -2.5 * 70 = -175, grade 2 at -35, grade 3 at
    // 35 and grade 5 at 175.
    const float x = (static_cast<float>(grade) - 2.5f) * P::kEggSlotSpacing;
    engine::Button* button =
        UiFactory::CreateButton("Egg" + std::to_string(grade), panel, Placed({x, P::kEggSlotY}, P::kEggSlotSize),
                                {.image = UiStyle::kPanelSmall})
            .button;
    engine::RectTransform& face = button->rectTransform();
    const auto g = static_cast<std::size_t>(grade);
    UiFactory::CreateImage("Picture", face, P::kEggPictureRect,
                           {.sprite = "pets/egg_" + std::to_string(grade), .preserveAspect = true});
    engine::Text* name = UiFactory::CreateText("Grade", face, P::kEggGradeRect, summon_settings::kGradeNames[g], P::kEggTextStyle);
    name->color = engine::Color::FromBytes(0xff, 0xf8, 0xec);
    auto* slot = button->gameObject()->AddComponent<EggSlot>();
    slot->grade = grade;
    slot->quantityText = UiFactory::CreateText("Quantity", face, P::kEggQuantityRect, "보유: 0", P::kEggTextStyle);
    button->onClick.AddListener([slot] { slot->Selected(); });
    return slot;
}

// Returns the manager and puts the effect window and the two close buttons into parts; Build fills
// in the rest. Both overlays lie directly in the window, so the effect text is not a child of the
// egg choice and is shown and hidden separately.
EggInvenManager* BuildEggChoice(engine::RectTransform& window, engine::GameObject& summonWindow, PetWindowParts& parts) {
    engine::RectTransform& panel = Overlay(window, "EggChoice", P::kEggPanelRect, P::kEggChoiceTitle);
    engine::GameObject& root = RootOf(panel);
    // The manager sits on the overlay's root, so its gameObject() is the whole egg choice, shade
    // included, which Build hands out as eggChoiceWindow.
    auto* eggs = root.AddComponent<EggInvenManager>();
    eggs->summonWindow = &summonWindow;
    for (int grade = 0; grade < P::kGradeCount; ++grade) eggs->eggSlots[static_cast<std::size_t>(grade)] = BuildEggSlot(panel, grade);
    UiFactory::CreateButton("PetEffect", panel, P::kPetEffectButtonRect, P::kSmallButtonStyle, P::kPetEffectLabel)
        .button->onClick.AddListener([eggs] { eggs->ShowPetEffectInfo(true); });
    engine::RectTransform& effect = Overlay(window, "PetEffect", P::kPetEffectPanelRect, P::kPetEffectLabel);
    UiFactory::CreateText("Text", effect, P::kPanelTextRect, P::kPetEffectText, P::kPanelTextStyle);
    eggs->petEffectInfo = &RootOf(effect);
    parts.eggEffect = &RootOf(effect);
    parts.eggEffectClose = CloseButton(effect, RootOf(effect));
    parts.eggClose = UiFactory::CreateButton("Close", panel, L::kCloseRect, {.image = UiStyle::kCloseImage}).button;
    // Goes through the manager's Close rather than hiding the root directly as CloseButton does.
    parts.eggClose->onClick.AddListener([eggs] {
        SoundManager::Instance()->PlaySFX(Global::CancelSFXId);
        eggs->Close();
    });
    return eggs;
}

// Places count from the top left, row by row. Index 5 is column 1, row 1, at x = 6 + 62 = 68 and y
// = -6 - 76 = -82; y is negative because the anchor is the upper edge.
PetSlot* BuildPetSlot(engine::RectTransform& content, int index, PetPopup& popup) {
    const int column = index % P::kPetColumns;
    const int row = index / P::kPetColumns;
    const UiRect rect{.anchorMin = {0.0f, 1.0f},
                      .anchorMax = {0.0f, 1.0f},
                      .pivot = {0.0f, 1.0f},
                      .position = {P::kPetGridPadding + P::kPetSlotSpacing.x * static_cast<float>(column),
                                   -P::kPetGridPadding - P::kPetSlotSpacing.y * static_cast<float>(row)},
                      .size = P::kPetSlotSize};
    engine::Button* button =
        UiFactory::CreateButton("Pet" + std::to_string(index), content, rect, {.image = UiStyle::kPanelSmall}).button;
    engine::RectTransform& face = button->rectTransform();
    auto* slot = button->gameObject()->AddComponent<PetSlot>();
    slot->gradeFrame = UiFactory::CreateImage("Frame", face, P::kSlotFrameRect, {.sprite = "ui/frame_grade_0"});
    slot->picture = UiFactory::CreateImage("Picture", slot->gradeFrame->rectTransform(), P::kSlotPictureRect,
                                           {.preserveAspect = true});
    // An empty place has no sprite to show; PetSlot::Init turns the picture on.
    slot->picture->gameObject()->SetActive(false);
    slot->levelText = UiFactory::CreateText("Level", face, P::kSlotLevelRect, "", P::kSlotLevelStyle);
    slot->quantityText = UiFactory::CreateText("Quantity", face, P::kSlotQuantityRect, "", P::kSlotQuantityStyle);
    slot->gradeText = UiFactory::CreateText("Grade", face, P::kSlotGradeRect, "", P::kSlotSmallStyle);
    slot->accomMark = UiFactory::CreateImage("Accompany", face, P::kMarkRect, {.sprite = P::kAccompanyMark})->gameObject();
    slot->accomMark->SetActive(false);
    slot->petPopup = &popup;
    button->onClick.AddListener([slot] { slot->Clicked(); });
    return slot;
}

PetInvenPopup* BuildPetList(engine::RectTransform& section, PetPopup& popup) {
    engine::RectTransform& list = *UiFactory::CreateRect("List", section, P::kPetViewportRect);
    list.gameObject()->AddComponent<engine::RectMask2D>();
    UiFactory::CreateImage("Hit", list, kStretch, {.color = engine::Color::White().WithAlpha(0.001f)});
    // Rounds up so that a partly filled last row counts: (100 + 3) / 4 = 25, and 101 places would
    // give 26.
    const int rows = (P::kPetSlotCount + P::kPetColumns - 1) / P::kPetColumns;
    // Hangs from the upper edge and is tall enough for all the places: 2 * 6 + 76 * 25 = 1912,
    // against a viewport of 190.
    engine::RectTransform& content = *UiFactory::CreateRect(
        "Content", list,
        {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1},
         .size = {0, P::kPetGridPadding * 2.0f + P::kPetSlotSpacing.y * static_cast<float>(rows)}});
    auto* scroll = list.gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = &content;
    scroll->horizontal = false;
    auto* pets = section.gameObject()->AddComponent<PetInvenPopup>();
    // Kept in place order, so slots[i] is the place at column i % 4 and row i / 4.
    for (int i = 0; i < P::kPetSlotCount; ++i) pets->slots.emplace_back(BuildPetSlot(content, i, popup));
    return pets;
}

// The popup hangs on the canvas and not in the pet window, because the mount tab of the inventory
// uses it too and a child of a hidden window could not show. The close button is handed back
// through the reference.
PetPopup* BuildPetPopup(engine::RectTransform& canvas, engine::Button*& close) {
    engine::RectTransform& panel = Overlay(canvas, "PetPopup", P::kPetPopupRect, "");
    engine::GameObject& root = RootOf(panel);
    // The component sits on the overlay's root, so its Show and Close switch panel and shade
    // together.
    auto* popup = root.AddComponent<PetPopup>();
    popup->gradeFrame = UiFactory::CreateImage("Frame", panel, P::kPopupFrameRect, {.sprite = "ui/frame_grade_0"});
    for (std::size_t i = 0; i < popup->pictures.size(); ++i) {
        popup->pictures[i] = UiFactory::CreateImage("Picture" + std::to_string(i), popup->gradeFrame->rectTransform(),
                                                    P::kPopupPictureRect, {.preserveAspect = true});
    }
    popup->nameText = UiFactory::CreateText("Name", panel, P::kPopupNameRect, "", P::kPopupNameStyle);
    popup->levelText = UiFactory::CreateText("Level", panel, P::kPopupLevelRect, "", P::kPopupTextStyle);
    popup->gradeText = UiFactory::CreateText("Grade", panel, P::kPopupGradeRect, "", P::kPopupTextStyle);
    popup->statText = UiFactory::CreateText("Stat", panel, P::kPopupStatRect, "", P::kPopupTextStyle);
    LabeledButton action = UiFactory::CreateButton("Action", panel, P::kPanelButtonRect, P::kPrimaryStyle, P::kAccompany);
    // No listener is added here, because Show replaces the listeners at each opening and also sets
    // the label.
    popup->actionButton = action.button;
    popup->actionText = action.label;
    close = UiFactory::CreateButton("Close", panel, L::kCloseRect, {.image = UiStyle::kCloseImage}).button;
    close->onClick.AddListener([popup] { popup->Close(); });
    return popup;
}

engine::RectTransform& Section(engine::RectTransform& window, const std::string& name, const UiRect& rect,
                               std::string_view caption) {
    engine::RectTransform& section = UiFactory::CreateImage(name, window, rect, UiStyle::kPanelSmall)->rectTransform();
    UiFactory::CreateText("Caption", section, P::kSectionCaptionRect, caption, P::kCaptionStyle);
    return section;
}

}  // namespace

PetWindowParts PetWindow::Build(engine::RectTransform& canvas, engine::GameObject& summonWindow) {
    PetWindowParts parts;
    engine::RectTransform* root = UiFactory::CreateRect("Pets", canvas, kStretch, false);
    parts.window = root->gameObject();
    UiFactory::CreateShade(*root);
    engine::RectTransform& window = UiFactory::CreateImage("Window", *root, P::kWindowRect, UiStyle::kPanel)->rectTransform();
    engine::Image* ribbon = UiFactory::CreateImage("Ribbon", window, L::kRibbonRect, UiStyle::kRibbon);
    UiFactory::CreateText("Title", ribbon->rectTransform(), L::kRibbonTextRect, P::kWindowTitle, L::kRibbonTextStyle);
    engine::RectTransform& hatchery = Section(window, "Hatchery", P::kHatcheryRect, P::kHatcheryCaption);
    engine::RectTransform& petSection = Section(window, "PetList", P::kPetListRect, P::kPetListCaption);
    parts.close = UiFactory::CreateButton("Close", window, L::kCloseRect, {.image = UiStyle::kCloseImage}).button;
    parts.close->onClick.AddListener([root] {
        SoundManager::Instance()->PlaySFX(Global::CancelSFXId);
        root->gameObject()->SetActive(false);
    });
    // Built before the list because each pet place keeps a pointer to it.
    parts.petPopup = BuildPetPopup(canvas, parts.petPopupClose);
    parts.petPopupWindow = parts.petPopup->gameObject();
    parts.petList = BuildPetList(petSection, *parts.petPopup);
    const HatchWindows windows = BuildHatchWindows(window);
    parts.eggChoice = BuildEggChoice(window, summonWindow, parts);
    parts.eggChoiceWindow = parts.eggChoice->gameObject();
    // Last, because every incubator takes the hatch windows, the egg choice and the pet list. The
    // returned pointers are dropped; the incubators live on as children of the hatchery.
    for (int index = 0; index < P::kIncubatorCount; ++index) BuildIncubator(hatchery, index, windows, *parts.eggChoice, *parts.petList);
    parts.info = windows.info;
    parts.infoClose = windows.infoClose;
    parts.result = windows.result;
    parts.resultClose = windows.resultClose;
    return parts;
}

// Must run after Build and before the first click, since an empty place answers a click through
// infoPopup.
void PetWindow::Connect(const PetWindowParts& parts, AlertPopup& alert) {
    for (const auto& slot : parts.petList->slots) slot->infoPopup = &alert;
    for (const auto& slot : parts.eggChoice->eggSlots) slot->infoPopup = &alert;
}

namespace {

constexpr int kMountType = 0;

// One slot per mount, shown for the owned ones.
void RefreshMounts(const std::vector<engine::Ref<HorseSlot>>& slots) {
    // Read from the box at each call, so a mount gained since the last time appears.
    const std::vector<Pet> owned = BoxManager::Instance()->GetPetListType(kMountType);
    for (const auto& slot : slots) {
        bool has = false;
        for (const Pet& mount : owned) has = has || mount.Idx == slot->Id;
        slot->gameObject()->SetActive(has);
        slot->checkRiding(Global::selectedVehicleID == slot->Id);
    }
}

}  // namespace

// Adds one button per mount to the inventory's list and leaves two callbacks: refreshMounts reads
// the owned mounts again, and rideChanged updates marks and hero stats after Ride. Meant for one
// call per inventory, as a further call would build a second row of buttons.
void PetWindow::FillMountTab(InventoryManager& inventory, PetPopup& popup) {
    engine::GameObject* list = inventory.MountList.get();
    // Without a list nothing is built and both callbacks stay as they were.
    if (!list) return;
    engine::RectTransform& area = engine::RectTransform::Of(*list);
    std::vector<engine::Ref<HorseSlot>> slots;
    for (int idx = 0; idx < P::kMountCount; ++idx) {
        const UiRect rect{.anchorMin = {0.0f, 1.0f}, .anchorMax = {0.0f, 1.0f}, .pivot = {0.0f, 1.0f},
                          .position = {P::kMountSlotPadding + P::kMountSlotSpacing * static_cast<float>(idx),
                                       -P::kMountSlotPadding},
                          .size = P::kMountSlotSize};
        engine::Button* button =
            UiFactory::CreateButton("Mount" + std::to_string(idx), area, rect, {.image = UiStyle::kPanelSmall}).button;
        auto* slot = button->gameObject()->AddComponent<HorseSlot>();
        slot->picture = UiFactory::CreateImage("Picture", button->rectTransform(), P::kMountPictureRect,
                                               {.preserveAspect = true});
        slot->ridingMark =
            UiFactory::CreateImage("Riding", button->rectTransform(), P::kMarkRect, {.sprite = P::kRidingMark})->gameObject();
        slot->button = button;
        slot->Init(idx, &popup);
        button->onClick.AddListener([slot] { slot->OpenPopup(); });
        slots.emplace_back(slot);
    }
    // Set after the loop because the lambda copies the vector as it is now; a copy taken earlier
    // would miss the later mounts.
    inventory.refreshMounts = [slots] { RefreshMounts(slots); };
    // Holds the inventory by reference, so the popup must not call this once the inventory is
    // gone. Ownership is not read again, as getting on or off does not change it; the stats are
    // calculated before their display is updated.
    popup.rideChanged = [&inventory, slots] {
        for (const auto& slot : slots) slot->checkRiding(Global::selectedVehicleID == slot->Id);
        inventory.CalculateStat();
        inventory.UpdateStatInfo();
    };
}
