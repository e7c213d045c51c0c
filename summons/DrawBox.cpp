/*
 * Buys summons and plays their reveal in the draw box. The purchase is made first and the
 * animation only shows what was already drawn. A single result fills its tile at once, while a set
 * is kept in drawequips or drawEggs until the animation event starts RevealSet, which opens the
 * tiles one by one. DrawType, 0 for equipment and 1 for pets and eggs, tells the later steps which
 * kind is on show, and invenCount follows the inventory as the tiles appear. Buttons stay hidden
 * until the animation or the reveal is done.
 */
#include "summons/DrawBox.h"

#include <algorithm>

#include "core/AlertPopup.h"
#include "core/BoxManager.h"
#include "core/DBManager.h"
#include "core/Global.h"
#include "core/QuestCounter.h"
#include "core/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/text/NumberFormat.h"
#include "lobby/LobbyManager.h"
#include "pets/PetStatLine.h"
#include "summons/SummonPopup.h"
#include "summons/SummonSettings.h"

namespace S = summon_settings;

namespace {

constexpr int kSummonQuest = 2;

SummonPurchase Purchase() { return SummonPurchase(*BoxManager::Instance(), *DBManager::Instance()); }

void PlaySound(int id) { SoundManager::Instance()->PlaySFX(id); }

void SetActive(const engine::ObjectHandle& object, bool active) {
    if (object) object->SetActive(active);
}

int StoredItemCount() { return static_cast<int>(BoxManager::Instance()->GetInvenList().size()); }

// The grade is held within the table first, so one below 0 uses the first entry and one past the
// end the last.
std::size_t BoxOf(int grade) { return static_cast<std::size_t>(S::kBoxOfGrade[static_cast<std::size_t>(std::clamp(grade, 0, S::kGradeCount - 1))]); }

}  // namespace

std::string DrawBox::ItemResultText(const EquipStat& item) {
    // The order must match S::kItemStatLines, since the same index picks the value and its text
    // line. Values under the shown minimum are left out together with their line break.
    const std::array values{item.ATK,      item.DEF,      item.HP,      item.ATKSPD,      item.EvadeProb,
                            item.MoveSpeed, item.CritProb, item.CritDMG, item.DecrCoolDown};
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] < S::kShownStatMinimum) continue;
        if (!text.empty()) text += "\n";
        text += engine::CsFormat(S::kItemStatLines[i], values[i]);
    }
    return text;
}

bool DrawBox::Draw(SummonKind kind, int cost, SummonCost payment) {
    // The cost only decides between a single draw and a set; what is charged stands in payment,
    // and an empty one is passed by DrawItem and DrawEgg.
    const int count = cost == S::kSinglePrice ? S::kSingleCount : S::kSetCount;
    // Read before the purchase adds items, because CountShownItem counts them again one by one as
    // they are shown.
    const int itemsBefore = StoredItemCount();
    auto result = Purchase().Buy(kind, count, payment);
    // A refused purchase returns before Prepare, so the box keeps showing what it showed before.
    if (!result) return false;
    Prepare(kind == SummonKind::Equip ? 0 : 1);
    invenCount = itemsBefore;
    if (count == S::kSingleCount) {
        ShowSingle(*result);
    } else {
        ShowSet(std::move(*result));
    }
    return true;
}

bool DrawBox::DrawItem(int cost, bool) { return Draw(SummonKind::Equip, cost, {}); }

bool DrawBox::DrawEgg(int cost, bool) { return Draw(SummonKind::Egg, cost, {}); }

void DrawBox::Prepare(int drawType) {
    DrawType = drawType;
    // A reveal still running from the last draw would go on filling slots that are cleared below.
    StopRoutine(revealCo_);
    gameObject()->SetActive(true);
    SetActive(okButton, false);
    for (const auto& button : redrawButtons) SetActive(button, false);
    SetActive(cover, false);
    singleSlot->gameObject()->SetActive(false);
    for (const auto& slot : slots) slot->gameObject()->SetActive(false);
    resultText->text.clear();
}

void DrawBox::ShowSingle(const SummonResult& result) {
    if (result.kind == SummonKind::Equip) {
        summonPopup->LevelupEquip();
        DrawEquip = result.items.front();
        drawGrade = DrawEquip.Grade;
        PlayBox(drawGrade, false);
        ShowItemTile(*singleSlot, DrawEquip);
        resultText->text = ItemResultText(DrawEquip);
        CountShownItem();
        MarkNewItem();
        return;
    }
    summonPopup->LevelupEgg();
    QuestCounter::countQuest(kSummonQuest, S::kSingleCount);
    drawGrade = result.eggs.front();
    PlayBox(drawGrade, false);
    singleSlot->changeSprites(drawGrade);
    singleSlot->gameObject()->SetActive(true);
    resultText->text.clear();
}

void DrawBox::ShowSet(SummonResult result) {
    // One box opens for the whole set, so it takes the look of the best grade in it.
    highestGrade = result.highestGrade;
    if (result.kind == SummonKind::Equip) {
        summonPopup->LevelupEquip();
        QuestCounter::countQuest(kSummonQuest, S::kSetCount);
        // Kept as a member because RevealSet reads the items later, when the animation event
        // arrives.
        drawequips = std::move(result.items);
    } else {
        summonPopup->LevelupEgg();
        drawEggs = std::move(result.eggs);
    }
    PlayBox(highestGrade, true);
}

// The box of the grade appears as the wooden box grows into it; with the effect
// skipped the result state starts late in its course.
void DrawBox::PlayBox(int grade, bool set) {
    openedBox->sprite = S::kOpenBoxSprites[BoxOf(grade)];
    // Both parameters are set before Play, so the animator already has them when the state begins.
    animator->SetInteger(S::kGradeParameter, grade);
    animator->SetBool(S::kSetParameter, set);
    if (Global::SkipDrawEffect == 1) {
        animator->Play(set ? S::kSetResultState : S::kSingleResultState, 0,
                       set ? S::kSkippedSetStart : S::kSkippedSingleStart);
        return;
    }
    PlaySound(S::kBoxOpenSound);
    animator->Play(S::kOpeningState, 0, 0.0f);
}

// Opens the box for a grade known beforehand. Unlike PlayBox it enters the state of that grade's
// box directly, without the shared opening state, and it is never a set.
void DrawBox::PlayFixedGrade(int grade) {
    openedBox->sprite = S::kOpenBoxSprites[BoxOf(grade)];
    animator->SetInteger(S::kGradeParameter, grade);
    animator->SetBool(S::kSetParameter, false);
    if (Global::SkipDrawEffect == 1) {
        animator->Play(S::kSingleResultState, 0, S::kSkippedSingleStart);
        return;
    }
    PlaySound(S::kBoxOpenSound);
    animator->Play(S::kBoxStates[BoxOf(grade)], 0, 0.0f);
}

void DrawBox::ShowItemTile(DrawBoxSlot& slot, const EquipStat& item) {
    slot.changeSprites(item);
    slot.gameObject()->SetActive(true);
}

void DrawBox::CountShownItem() {
    ++invenCount;
    // The cover appears on the tile that fills the inventory: starting two below capacity, it
    // comes with the second item. Eggs take no inventory space and do not raise it.
    if (DrawType == 0 && invenCount >= S::kInventoryCapacity) SetActive(cover, true);
}

// The inventory button's marker: there is something new to look at.
void DrawBox::MarkNewItem() { LobbyManager::Instance()->ShowNewMarker(0, true); }

void DrawBox::ReDrawBox(int drawtime) {
    PlaySound(Global::SelectSFXId);
    const bool single = drawtime == S::kSingleCount;
    const int price = single ? S::kSinglePrice : S::kSetPrice;
    if (!summonPopup->HasJewels(price)) return;
    // The warning stops the first press only. checkInventory remembers it, so the next press goes
    // through, and a payment that succeeds arms the warning again.
    if (DrawType == 0 && !checkInventory && StoredItemCount() >= S::kNearlyFullInventory) {
        summonPopup->WarnNearlyFull(StoredItemCount());
        checkInventory = true;
        return;
    }
    const SummonKind kind = DrawType == 0 ? SummonKind::Equip : SummonKind::Egg;
    // The experience equals the number of draws, so a set earns as much as the same number of
    // singles.
    const SummonCost payment{.jewels = price, .experience = single ? S::kSingleCount : S::kSetCount};
    if (!summonPopup->Pay(kind, price, payment)) return;
    checkInventory = false;
}

void DrawBox::SpecificDraw(int grade, int level) {
    ShowWindow();
    // Here the box is cleared before the item is made, so its buttons are already hidden if that
    // fails. The failure branch therefore calls showButtons to bring OK back.
    Prepare(0);
    // Makes showButtons offer OK alone, since a draw of a fixed grade cannot be repeated from
    // here.
    isSpecific = true;
    invenCount = StoredItemCount();
    auto item = Purchase().SpecificItem(grade, level);
    if (!item) {
        showButtons();
        return;
    }
    DrawEquip = *item;
    drawGrade = item->Grade;
    PlayFixedGrade(drawGrade);
    ShowItemTile(*singleSlot, DrawEquip);
    resultText->text = ItemResultText(DrawEquip);
    CountShownItem();
    MarkNewItem();
}

void DrawBox::SpecificDrawPet(int grade) {
    ShowWindow();
    // Type 1 keeps the inventory cover and the full alert out of a pet draw.
    Prepare(1);
    isSpecific = true;
    invenCount = StoredItemCount();
    const auto pet = Purchase().SpecificPet(grade);
    if (!pet) {
        showButtons();
        return;
    }
    drawGrade = pet->Grade;
    PlayFixedGrade(drawGrade);
    singleSlot->changeSprites(*pet);
    singleSlot->gameObject()->SetActive(true);
    resultText->text = pet->Name + "\n\n" + PetStatLine::Result(pet->Stat, pet->Value);
}

// Another window asked for the draw: the box needs the summon window it lies in.
void DrawBox::ShowWindow() {
    if (engine::GameObject* window = summonPopup->window.get()) window->SetActive(true);
}

void DrawBox::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.name == S::kStartDrawItemsEvent) StartDrawItems();
    if (event.name == S::kShowButtonsEvent) showButtons();
}

void DrawBox::StartDrawItems() {
    // A repeated animation event must not start a second reveal over the same slots.
    if (isRevealing()) return;
    revealCo_ = StartRoutine(RevealSet());
}

engine::Routine DrawBox::RevealSet() {
    const bool items = DrawType == 0;
    const std::size_t count = items ? drawequips.size() : drawEggs.size();
    // Stops at whichever runs out first, the results or the slots.
    for (std::size_t i = 0; i < count && i < slots.size(); ++i) {
        DrawBoxSlot& slot = *slots[i];
        if (items) {
            ShowItemTile(slot, drawequips[i]);
        } else {
            slot.changeSprites(drawEggs[i]);
            slot.gameObject()->SetActive(true);
        }
        engine::Transform& tile = *slot.transform();
        for (float progress = 0.0f; progress < 1.0f;) {
            progress = std::min(1.0f, progress + S::kTileScaleSpeed * engine::Time::deltaTime);
            // Runs from the start scale to 1: with a start of 3, half way gives 3 + (1 - 3) * 0.5
            // = 2. Progress is capped at 1, so each tile ends at exactly its normal size.
            const float scale = S::kTileStartScale + (1.0f - S::kTileStartScale) * progress;
            tile.localScale = {scale, scale};
            co_await engine::NextFrame{};
        }
        PlaySound(S::kRevealSound);
        const int grade = items ? drawequips[i].Grade : drawEggs[i];
        if (grade >= S::kShakeFromGrade) {
            // Two shakes at once would both move the box, so a new one replaces the old. The shake
            // runs beside the reveal and does not hold up the next tile.
            StopRoutine(shakeCo_);
            shakeCo_ = StartRoutine(ShakeBox());
        }
        if (items) CountShownItem();
        co_await engine::NextFrame{};
    }
    co_await engine::Seconds{S::kAfterRevealSeconds};
    ShowFinalButtons();
    // Marked once for the whole set, after its last tile.
    if (items) MarkNewItem();
}

engine::Routine DrawBox::ShakeBox() {
    engine::RectTransform& box = *boxShaker;
    const engine::Vec2 rest{};
    for (float elapsed = 0.0f; elapsed < S::kBoxShakeSeconds; elapsed += engine::Time::deltaTime) {
        // Each frame's offset is taken from the rest position and not from the last offset, so the
        // box cannot drift away.
        box.SetAnchoredPosition({engine::Random::Range(-S::kBoxShakeMagnitude, S::kBoxShakeMagnitude),
                                 engine::Random::Range(-S::kBoxShakeMagnitude, S::kBoxShakeMagnitude)});
        co_await engine::NextFrame{};
    }
    box.SetAnchoredPosition(rest);
}

void DrawBox::showButtons() {
    if (isSpecific) {
        SetActive(okButton, true);
    } else {
        ShowFinalButtons();
    }
    // Cleared after use, so that the next ordinary draw gets its redraw buttons again.
    isSpecific = false;
}

// Eggs never fill the inventory, so only an equipment draw ends on the full alert. OK
// always shows, so that the box can be left without drawing again.
void DrawBox::ShowFinalButtons() {
    SetActive(okButton, true);
    if (DrawType == 0 && invenCount >= S::kInventoryCapacity) {
        summonPopup->alertPopup->Alert(std::string(S::kNoticeTitle), std::string(S::kInventoryFull), nullptr, true);
        // The redraw buttons stay hidden as Prepare left them, because a full inventory has no
        // room for another draw.
        return;
    }
    for (const auto& button : redrawButtons) SetActive(button, true);
}
