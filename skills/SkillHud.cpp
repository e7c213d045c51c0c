/*
 * Builds UI and scene objects in code and wires them by handing each object's references to the
 * component that later drives it. Build expects the battle HUD and the hero to be there, and
 * BuildLevelUp to have run first, because it finds the popup canvas through the manager's
 * newItemPopup. SkillsManager receives the slot frames and level texts, AuraSword its swords and
 * button dial, and SlotMachine its reels. Button listeners run long after these functions return,
 * so they capture by value, and those that call a component hold a Ref to it and test it first.
 */
#include "skills/SkillHud.h"

#include "engine/ui/KeyShortcut.h"

#include <string>

#include "battle/BattleSettings.h"
#include "battle/GameSceneManager.h"
#include "battle/PlayerController.h"
#include "battle/ShakeObject.h"
#include "core/AppManager.h"
#include "core/Global.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "skills/AuraSword.h"
#include "skills/AuraSwordChild.h"
#include "skills/NewitemPopup.h"
#include "skills/SkillSettings.h"
#include "skills/SkillsManager.h"
#include "skills/SlotMachine.h"

namespace {

namespace S = skill_settings;
namespace P = skill_settings::Popup;
namespace BH = battle_settings::Hud;
using engine::GameObject;
using engine::RectTransform;

ButtonStyle Primary() {
    return {.image = UiStyle::kPrimaryImage, .label = UiStyle::kPrimaryLabel, .labelRect = UiStyle::kButtonLabelRect};
}

// Differs from Primary in its image and in the smaller label style; both leave the click sound at
// the ButtonStyle default.
ButtonStyle Secondary() {
    return {.image = UiStyle::kSecondaryImage, .label = BH::kSmallLabel, .labelRect = UiStyle::kButtonLabelRect};
}

// Takes the rect by value, so the constexpr layout constants serve as a base that each card, reel
// or button shifts for itself.
UiRect Offset(UiRect rect, engine::Vec2 by) {
    rect.position += by;
    return rect;
}

// A shaded, framed window with a ribbon title, hidden until shown; returns the window.
RectTransform* Window(const std::string& name, RectTransform& canvas, const UiRect& rect, std::string_view title) {
    // Two levels: a stretched root that carries the shade and is switched on and off, and the
    // frame inside it. Callers get the frame to fill with content and climb to its parent when
    // they need the root, for example to add the popup's component.
    RectTransform* root = UiFactory::CreateRect(name, canvas, kStretch);
    UiFactory::CreateShade(*root);
    engine::Image* frame = UiFactory::CreateImage("Window", *root, rect, UiStyle::kPanel);
    engine::Image* ribbon = UiFactory::CreateImage("Ribbon", frame->rectTransform(), BH::kTitle, UiStyle::kRibbon);
    UiFactory::CreateText("Title", ribbon->rectTransform(), BH::kTitleText, std::string(title), BH::kTitleStyle);
    root->gameObject()->SetActive(false);
    return &frame->rectTransform();
}

// Fills index `card` of each of the popup's card arrays, so the icon, texts, button and the number
// passed to GetSkill all mean the same card. With a spacing of 140, cards 0, 1 and 2 sit at x =
// -140, 0 and 140.
void BuildCard(NewitemPopup& popup, RectTransform& window, int card) {
    const auto c = static_cast<size_t>(card);
    const UiRect rect = Offset(P::kCard0, {P::kCardSpacing * static_cast<float>(card), 0.0f});
    LabeledButton button = UiFactory::CreateButton("Card" + std::to_string(card), window, rect,
                                                   {.image = UiStyle::kPanelSmall, .clickSound = kNoClickSound});
    // Keys count from one while cards count from zero: card 0 answers to "1".
    button.button->gameObject()->AddComponent<engine::KeyShortcut>()->key = std::to_string(card + 1);
    RectTransform& face = button.button->gameObject()->GetComponent<engine::Image>()->rectTransform();
    engine::Image* icon = UiFactory::CreateImage("Icon", face, P::kCardIcon, {.preserveAspect = true});
    // The icon lies on top of the button's face and must not catch the pointer in its place.
    icon->raycastTarget = false;
    popup.skillIcon[c] = icon;
    popup.skillNames[c] = UiFactory::CreateText("Name", face, P::kCardName, "", P::kNameStyle);
    popup.skillDesc[c] = UiFactory::CreateText("Desc", face, P::kCardDesc, "", P::kDescStyle);
    popup.newItemButtons[c] = button.button;
    engine::Ref<NewitemPopup> owner = &popup;
    button.button->onClick.AddListener([owner, card] {
        if (owner) owner->GetSkill(card);
    });
}

// ---- The skill slots ---------------------------------------------------------------------

void BuildSlots(GameSceneManager& manager, SkillsManager& skills) {
    // Without the icon row there is nothing to attach slots to, and the manager's two slot lists
    // stay as they were.
    if (!manager.coolDownIcons) return;
    RectTransform& row = *manager.coolDownIcons;
    for (int slot = 0; slot < S::Hud::kSlots; ++slot) {
        // Anchor and pivot are both the row's top left corner, so x is simply the spacing times
        // the slot: slot 3 starts at 72, and 22 wide slots 24 apart leave a gap of 2.
        const UiRect rect{.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1},
                          .position = {S::Hud::kSlotSpacing * static_cast<float>(slot), 0.0f},
                          .size = {S::Hud::kSlotSize, S::Hud::kSlotSize}};
        engine::Image* frame = UiFactory::CreateImage("Slot" + std::to_string(slot), row, rect,
                                                      {.color = engine::Color{0.35f, 0.35f, 0.4f, 1.0f}});
        frame->raycastTarget = false;
        engine::Image* dial = UiFactory::CreateImage("Dial", frame->rectTransform(), kStretch, {});
        dial->raycastTarget = false;
        // A radial fill lets fillAmount draw the dial as a pie; at 0 nothing of it shows.
        dial->type = engine::ImageType::Filled;
        dial->fillMethod = engine::FillMethod::Radial360;
        dial->fillAmount = 0.0f;
        engine::Text* level = UiFactory::CreateText("Level", frame->rectTransform(), kStretch, "", S::Hud::kSlotLevel);
        // Slots start hidden. The frame and its level text are appended in the same pass, so equal
        // positions in the two lists belong to one slot.
        frame->gameObject()->SetActive(false);
        skills.cooldownObj.emplace_back(frame);
        skills.skillLevelText.emplace_back(level);
    }
}

// ---- The aura swords ----------------------------------------------------------------------

void BuildSwords(AuraSword& aura, PlayerController& hero) {
    // Makes the full set of maxSwords up front, eight, although the skill button asks for five.
    // InitPos, child and childTr grow together, and Id is the sword's place in them.
    const S::AuraSwordSettings& a = S::kAuraSword;
    for (int i = 0; i < a.maxSwords; ++i) {
        GameObject* slot = engine::CreateObject("InitPos" + std::to_string(i), aura.transform());
        aura.InitPos.emplace_back(slot);
        // The sword has no parent, so it does not move along with the hero; its home slot hangs
        // under the aura and does.
        GameObject* sword = engine::CreateObject("AuraSword" + std::to_string(i), nullptr, false);
        sword->layer = battle_settings::Layer::kPlayerAttack;
        auto* body = sword->AddComponent<engine::Rigidbody2D>();
        // A kinematic body is moved by code and not by forces, and the trigger collider reports
        // contacts without pushing anything.
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        auto* blade = sword->AddComponent<engine::CircleCollider2D>();
        blade->SetRadius(a.colliderRadius);
        blade->SetTrigger(true);
        auto* art = sword->AddComponent<engine::SpriteRenderer>();
        art->sprite = std::string(a.sprite);
        art->sortingLayer = battle_settings::Sorting::kTexts - 1;
        auto* child = sword->AddComponent<AuraSwordChild>();
        child->parent = &aura;
        child->Id = i;
        child->capCol = blade;
        child->targetChecker = hero.targetChecker;
        child->homeSlot = slot;
        child->startCount = a.attackCount;
        child->damageShare = a.damageShare;
        child->dashLength = a.dashLength;
        child->dashSound = a.dashSound;
        aura.child.emplace_back(child);
        aura.childTr.emplace_back(sword);
    }
}

void BuildAura(GameSceneManager& manager, PlayerController& hero) {
    GameObject* object = engine::CreateObject("AuraSword", hero.transform());
    auto* aura = object->AddComponent<AuraSword>();
    // Test play shortens the wait from 120 to 1, so the swords can be tried again almost at once.
    aura->coolDown = Global::isTestPlay ? S::kAuraSword.testCoolDown : S::kAuraSword.coolDown;
    aura->launchSound = S::kAuraSword.launchSound;
    BuildSwords(*aura, hero);
    // The aura and its swords exist even when there is no button to launch them.
    if (!manager.weaponskillButton) return;
    auto* dial = manager.weaponskillButton->GetComponent<engine::Image>();
    if (dial) {
        dial->type = engine::ImageType::Filled;
        dial->fillMethod = engine::FillMethod::Radial360;
        // This dial starts full, unlike the slot dials, which start empty.
        dial->fillAmount = 1.0f;
        aura->skillButton = dial;
    }
    engine::Ref<AuraSword> owner = aura;
    manager.weaponskillButton->GetComponent<engine::Button>()->onClick.AddListener([owner] {
        if (owner) owner->TestButton(S::kAuraSword.quantity);
    });
}

void BuildBarrierEffect(GameSceneManager& manager, PlayerController& hero) {
    // As a child of the hero the flash moves with it; the manager keeps the reference.
    GameObject* flash = engine::CreateObject("BarrierEffect", hero.transform(), false);
    auto* art = flash->AddComponent<engine::SpriteRenderer>();
    art->sprite = std::string(S::kBarrier.hitFlashSprite);
    art->sortingLayer = battle_settings::Sorting::kTexts - 1;
    manager.barrierEffect = flash;
}

// ---- Test tools ----------------------------------------------------------------------------

SlotMachine* BuildSlotMachine(RectTransform& popups, const SkillsManager& skills) {
    namespace L = skill_settings::Slots;
    RectTransform* window = Window("SlotMachine", popups, L::kWindow, "슬롯 머신");
    // The component goes on the root and not on the window it knows as BackGround, so switching
    // the background off leaves the machine's own object active.
    GameObject* root = &window->transform()->parent()->gameObject();
    auto* machine = root->AddComponent<SlotMachine>();
    machine->BackGround = window->gameObject();
    RectTransform* view = UiFactory::CreateRect("SlotView", *window, kStretch);
    machine->slotView = view->gameObject();
    machine->shake = view->gameObject()->AddComponent<ShakeObject>();
    // Takes every third icon, indices 0 to 21, which gives eight symbols. Build has filled the
    // icon names by then.
    for (int i = 0; i < S::Hud::kSlots; ++i) machine->itemSprite.push_back(skills.Icon(i * 3));
    for (int r = 0; r < L::kReels; ++r) {
        const UiRect rect = Offset(L::kReel0, {L::kReelSpacing * static_cast<float>(r), 0.0f});
        engine::Image* frame = UiFactory::CreateImage("Reel" + std::to_string(r), *view, rect, UiStyle::kPanelSmall);
        // The strip is much taller than its 60 high frame; the mask cuts off the symbols outside
        // it.
        frame->gameObject()->AddComponent<engine::RectMask2D>();
        RectTransform* strip = UiFactory::CreateRect("Strip", frame->rectTransform(), kStretch);
        SlotMachine::Reel& reel = machine->slots[static_cast<size_t>(r)];
        reel.strip = strip;
        // The `<=` adds one cell more than there are symbols: eight symbols give nine cells, at
        // heights 0, 50 and so on up to 400, which is exactly kWrap.
        for (size_t s = 0; s <= machine->itemSprite.size(); ++s) {
            const UiRect cell{.position = {0.0f, L::kSymbolHeight * static_cast<float>(s)}, .size = {40.0f, 40.0f}};
            reel.displaySlot.emplace_back(UiFactory::CreateImage("Symbol" + std::to_string(s), *strip, cell, {.preserveAspect = true}));
        }
    }
    engine::Ref<SlotMachine> owner = machine;
    UiFactory::CreateButton("Start", *view, L::kStartButton, Primary(), L::kStartLabel).button->onClick.AddListener([owner] {
        if (owner) owner->StartRolling();
    });
    RectTransform* select = UiFactory::CreateRect("Select", *window, kStretch, false);
    for (int r = 0; r < L::kReels; ++r) {
        // Each select button sits 50 below its reel, at y = -30, and passes its own reel number
        // on.
        const UiRect rect = Offset(L::kReel0, {L::kReelSpacing * static_cast<float>(r), -50.0f});
        UiFactory::CreateButton("Select" + std::to_string(r), *select, {.position = rect.position, .size = {64.0f, 24.0f}},
                                Secondary(), L::kSelectLabel)
            .button->onClick.AddListener([owner, r] {
                if (owner) owner->SelectItem(r);
            });
    }
    machine->selectButtons = select->gameObject();
    RectTransform* confirm = UiFactory::CreateRect("Buttons", popups, kStretch, false);
    UiFactory::CreateButton("OK", *confirm, Offset(L::kStartButton, {-70.0f, 40.0f}), Primary(), L::kOkLabel)
        .button->onClick.AddListener([owner] {
            if (owner) owner->ClickedOK();
        });
    UiFactory::CreateButton("ReRoll", *confirm, Offset(L::kStartButton, {70.0f, 40.0f}), Secondary(), L::kRerollLabel)
        .button->onClick.AddListener([owner] {
            if (owner) owner->ViewAdReRoll();
        });
    // The confirm buttons end up beside the window and not inside it, so hiding the window, the
    // reels or the select row does not take them along. Passing false keeps their local layout
    // under the new parent.
    confirm->transform()->SetParent(&root->transform(), false);
    machine->Buttons = confirm->gameObject();
    // The result also hangs directly under the root, independent of the window's visibility.
    RectTransform* result = UiFactory::CreateRect("Result", *root->GetComponent<RectTransform>(), {.size = {64, 64}});
    machine->resultObjRect = result;
    engine::Image* picture = UiFactory::CreateImage("Picture", *result, kStretch, {.preserveAspect = true});
    picture->gameObject()->SetActive(false);
    machine->resultImage = picture;
    engine::Image* particle = UiFactory::CreateImage("Particle", *result, {.size = {64, 64}}, {.color = UiStyle::kGold.WithAlpha(0.5f)});
    particle->gameObject()->SetActive(false);
    machine->resultParticle = particle->gameObject();
    machine->rpRect = &particle->rectTransform();
    return machine;
}

void BuildTestTools(GameSceneManager& manager, SkillsManager& skills, RectTransform& hud, RectTransform& popups) {
    namespace T = skill_settings::Test;
    // The machine comes first because a button on the panel below needs its object.
    SlotMachine* machine = BuildSlotMachine(popups, skills);
    engine::Image* panel = UiFactory::CreateImage("SkillTest", hud, T::kPanel, UiStyle::kPanelSmall);
    RectTransform& p = panel->rectTransform();
    // Rows run downwards from y = 32 in steps of 24, so rows 0, 1 and 2 lie at 32, 8 and -16.
    auto row = [&](int i, engine::Vec2 size, float x = 0.0f) {
        return UiRect{.position = {x, 32.0f - T::kRowHeight * static_cast<float>(i)}, .size = size};
    };
    skills.testSkillIndex = UiFactory::CreateText("Index", p, row(0, {40, 20}), "0", BH::kSmallLabel);
    engine::Ref<SkillsManager> owner = &skills;
    // The label's text is itself the stored index: it is parsed, stepped and written back. Adding
    // count before the remainder keeps a step below zero in range: with 10 skills, 0 - 1 + 10
    // gives 9, and 9 + 1 + 10 gives 0. With no skills, count is held at 1, which avoids a division
    // by zero and leaves the index at 0.
    auto step = [owner](int by) {
        if (!owner || !owner->testSkillIndex) return;
        const int count = std::max(static_cast<int>(owner->skillStats.size()), 1);
        const int next = (std::atoi(owner->testSkillIndex->text.c_str()) + by + count) % count;
        owner->testSkillIndex->text = std::to_string(next);
    };
    UiFactory::CreateButton("Prev", p, row(0, {24, 20}, -40.0f), Secondary(), "-").button->onClick.AddListener([step] { step(-1); });
    UiFactory::CreateButton("Next", p, row(0, {24, 20}, 40.0f), Secondary(), "+").button->onClick.AddListener([step] { step(1); });
    UiFactory::CreateButton("AddSkill", p, row(1, T::kRowSize), Secondary(), "스킬 추가").button->onClick.AddListener([owner] {
        if (owner) owner->TestSkillAdd();
    });
    GameSceneManager* m = &manager;
    engine::ObjectHandle slotMachine = machine->gameObject();
    UiFactory::CreateButton("SlotMachine", p, row(2, T::kRowSize), Secondary(), "슬롯 머신").button->onClick.AddListener([m, slotMachine] {
        m->Pause(true);
        if (slotMachine) slotMachine->SetActive(true);
    });
    // The tools are built in every mode and only shown in test play, so testSkillIndex is set
    // either way.
    panel->gameObject()->SetActive(Global::isTestPlay);
}

}  // namespace

void SkillHud::BuildLevelUp(GameSceneManager& manager, RectTransform& popups) {
    RectTransform* window = Window("LevelUp", popups, P::kWindow, BH::kLevelUpTitle);
    GameObject* root = &window->transform()->parent()->gameObject();
    auto* popup = root->AddComponent<NewitemPopup>();
    popup->hp = std::string(P::kHpSprite);
    popup->coin = std::string(P::kCoinSprite);
    for (int card = 0; card < NewitemPopup::kCards; ++card) BuildCard(*popup, *window, card);
    engine::Ref<NewitemPopup> owner = popup;
    engine::Button* refresh = UiFactory::CreateButton("Refresh", *window, P::kRefreshButton, Secondary(), P::kRefreshLabel).button;
    refresh->onClick.AddListener([owner] {
        if (owner) owner->ViewAD();
    });
    popup->refreshButton = refresh->gameObject();
    // Primary returns a fresh style, so the other click sound stays with this one button.
    ButtonStyle skip = Primary();
    skip.clickSound = Global::SelectSFXId;
    UiFactory::CreateButton("Skip", *window, P::kSkipButton, skip, BH::kSkipLabel).button->onClick.AddListener([owner] {
        if (owner) owner->SkipSelectItem();
    });
    // Besides giving the manager its popup, this is how Build later finds the popup canvas.
    manager.newItemPopup = root;
}

void SkillHud::Build(GameSceneManager& manager, PlayerController& hero, SkillsManager& skills) {
    // One icon name per skill, in table order but named after the row's Idx: a row with Idx 4
    // gives "skills/icon_4". This must come before the test tools, whose slot machine asks for
    // icons.
    for (const SkillStat& row : AppManager::Instance()->skills) {
        skills.cooldownIcon.push_back("skills/icon_" + std::to_string(row.Idx));
    }
    BuildSlots(manager, skills);
    BuildAura(manager, hero);
    BuildBarrierEffect(manager, hero);
    // Both canvases are reached as parents of objects the manager already holds. If either is
    // missing, only the test tools are left out.
    RectTransform* popups = manager.newItemPopup ? &RectTransform::Of(manager.newItemPopup->transform().parent()->gameObject()) : nullptr;
    RectTransform* hud = manager.coolDownIcons ? &RectTransform::Of(manager.coolDownIcons->transform()->parent()->gameObject()) : nullptr;
    if (popups && hud) BuildTestTools(manager, skills, *hud, *popups);
}
