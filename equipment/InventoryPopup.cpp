/*
 * Keeps one item in `equip`, together with `isEquipslot` and `id`, which say where its stored row
 * is, and lets the player wear, enhance, sell or dismantle it. `ShowInvenPopup` fills that state,
 * and the other actions work on it. An enhancement runs from `Upgrade`, which reads prices and
 * odds into fields, through `TryUpgrade`, which rolls the result and stores it with `Pay`, to
 * `UpgradeEffect`, which shows what is already stored. Automatic mode repeats this chain and waits
 * for `upgradeComplete` between attempts. A sale or dismantling passes through a confirmation and
 * up to two warnings before `CarryOut`. `openWindowIndex` records the current view, so `Close`
 * knows where to step back to.
 */
#include "equipment/InventoryPopup.h"

#include <algorithm>

#include "core/AlertPopup.h"
#include "core/AnalyticsManager.h"
#include "core/BoxManager.h"
#include "core/DBManager.h"
#include "core/Formula.h"
#include "core/Global.h"
#include "core/GoodsManager.h"
#include "core/QuestCounter.h"
#include "core/SoundManager.h"
#include "core/SpritesList.h"
#include "engine/core/Random.h"
#include "engine/db/Transaction.h"
#include "engine/text/NumberFormat.h"
#include "engine/core/Time.h"
#include "equipment/EquipmentLayout.h"
#include "equipment/InventoryManager.h"

namespace {

namespace L = EquipmentLayout;
using R = EquipRules;

constexpr int kTryUpgradeSfx = 5;
constexpr int kSucceedSfx = 6;
constexpr int kFailSfx = 7;
constexpr int kRemoveSfx = 41;
constexpr int kFairyDustLastLevel = 99;  // from here a double step would pass the top
// The speeds are progress per second, scaled by the frame time. At 1.2 per second the light
// reaches 0.75 after about 0.625 s, and 0.75 × 1.35 = 1.0125 is capped at full alpha.
constexpr float kFadeInSpeed = 1.2f;
constexpr float kFadeInEnd = 0.75f;
constexpr float kFadeInAlpha = 1.35f;
constexpr float kWaitAround = 0.3f;
constexpr float kGrowSpeed = 26.0f;
constexpr float kShrinkSpeed = 40.0f;
constexpr float kPopWait = 0.03f;
constexpr float kFadeOutSpeed = 5.0f;
constexpr float kEffectSeconds = 0.6f;
constexpr engine::Color kFailLight = engine::Color::FromBytes(0xff, 0x3a, 0x3a);

constexpr std::string_view kArrow = "<color=#11B0ED>▶</color>";
// Indexed directly by the codes that `GrowingStatCodes` returns, with no range check, so the order
// must follow those codes, 0 to 6.
constexpr std::array<std::string_view, 7> kCodeNames{"공격력",      "방어력",        "체력",       "회피확률",
                                                     "치명타 확률", "치명타 데미지", "마법 쿨타임"};

// One row of the stat list: its label, the `EquipStat` field it reads and the kind used to pick
// the worn item to compare with. `percent` affects the displayed format and not the value.
struct ComparedStat {
    std::string_view name;
    float EquipStat::*field;
    R::Compared which;
    bool percent;
};
// The order matters twice: rows are shown in this order, and after an enhancement `ChangeItemInfo`
// stops at an early non-zero row. `CompareLine` also receives a position in this table.
constexpr std::array<ComparedStat, 9> kCompared{{{"공격력", &EquipStat::ATK, R::Compared::Attack, false},
                                                 {"방어력", &EquipStat::DEF, R::Compared::Defence, false},
                                                 {"체력", &EquipStat::HP, R::Compared::Health, false},
                                                 {"공격속도", &EquipStat::ATKSPD, R::Compared::AttackSpeed, false},
                                                 {"이동속도", &EquipStat::MoveSpeed, R::Compared::MoveSpeed, false},
                                                 {"회피확률", &EquipStat::EvadeProb, R::Compared::Evade, true},
                                                 {"치명타 확률", &EquipStat::CritProb, R::Compared::CritChance, true},
                                                 {"치명타 데미지", &EquipStat::CritDMG, R::Compared::CritDamage, false},
                                                 {"마법 쿨타임", &EquipStat::DecrCoolDown, R::Compared::Cooldown, true}}};

void PlaySound(int id) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(id);
}

// The small helpers here skip references that are not set, so a window built without some part
// still works and callers need no checks of their own.
void SetActive(const engine::ObjectHandle& object, bool active) {
    if (object) object->SetActive(active);
}

template <class T>
void SetActive(const engine::Ref<T>& part, bool active) {
    if (part) part->gameObject()->SetActive(active);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

// The lookup asks `DBManager` for its instance at each call instead of holding a pointer. Without
// one an increment counts as 0, so the stat does not grow.
R::IncrementLookup Increments() {
    return [](int slot, int type, int code, int grade) {
        DBManager* data = DBManager::Instance();
        return data ? data->GetUpIncrement(slot, type, code, grade) : 0.0f;
    };
}

// Gives the base record of the item's kind, found by slot and ID, as opposed to the player's own
// copy. Callers must handle an empty result.
std::optional<EquipStat> RecordOf(const EquipStat& item) {
    DBManager* data = DBManager::Instance();
    return data ? data->GetEquipItemSlot(item.Slot, item.ID) : std::nullopt;
}

std::string OwnedOfCost(int owned, int cost) { return engine::CsFormat("({0}/{1})", owned, cost); }

}  // namespace

// Equip part

void InventoryPopup::ShowInvenPopup(const EquipStat& item, bool equipSlot) {
    // The manager's multi-selection is ended first, because `EquipInto` and `CarryOut` later push
    // this item onto the manager's own `selectInvenID`.
    if (InventoryManager* manager = inven.get()) manager->CancelMultieSelect();
    SetActive(handChooser, false);
    SetActive(ringChooser, false);
    SetActive(successWindow, false);
    SetActive(sellInfo, false);
    SetActive(upgradeInfo, false);
    equip = item;
    isEquipslot = equipSlot;
    // `id` has two meanings: an equipment slot when `isEquipslot` is true, an inventory position
    // otherwise. The two must change together, since writes and reloads use them as a pair.
    id = equipSlot ? item.EquipSlot : item.InvenIdx;
    SetText(equipButtonLabel, std::string(equipSlot ? L::kUnEquipLabel : L::kEquipLabel));
    SetText(nameText, item.Name);
    SpritesList* sprites = SpritesList::Instance();
    if (sprites) Formula::SetSprite(pictures, sprites->ItemSprites(item.Slot, item.ID), L::kPopupPictureScale);
    // The grade indexes the sprite, name and colour tables, so a value outside them is pulled to
    // the nearest valid grade, for example -1 to 0.
    const auto grade = static_cast<std::size_t>(std::clamp(item.Grade, 0, SpritesList::kGradeCount - 1));
    if (frame && sprites) frame->sprite = sprites->GradeRound[grade];
    if (gradeText) {
        gradeText->text = L::kGradeNames[grade];
        if (sprites) gradeText->color = sprites->GradeColor[grade];
    }
    ShowLevel();
    // The toggles are cleared without raising their event, so no enhancement preview is computed
    // here. `upgradeAmount` is therefore reset by hand below.
    if (holyToggle) holyToggle->SetIsOnWithoutNotify(false);
    if (fairyToggle) fairyToggle->SetIsOnWithoutNotify(false);
    upgradeAmount = 1;
    if (isUpgrading) ResizePopupWindow(false);
    ShowNormal();
    ChangeItemInfo(false);
    openWindowIndex = kInfo;
    gameObject()->SetActive(true);
    SetActive(infoWindow, true);
}

// Stored levels are one above the shown ones: a stored level of 1 reads "+0" and 6 reads "+5".
void InventoryPopup::ShowLevel() { SetText(levelText, "+" + std::to_string(equip.Level - 1)); }

void InventoryPopup::ShowNormal() {
    SetActive(normalButtons, true);
    SetActive(infoColumn, true);
    SetActive(okButton, false);
    SetActive(sellInfo, false);
    SetActive(upgradeInfo, false);
    SetButtonsShown(true);
}

void InventoryPopup::Equip() {
    InventoryManager* manager = inven.get();
    if (!manager) return;
    if (isEquipslot) {
        // The item taken off is looked up afterwards as the last entry of the inventory list, so
        // this relies on `UnEquip` putting it at the end. `equip`, `isEquipslot` and `id` then
        // move to the inventory row, and the same button can put the item on again.
        manager->UnEquip(equip.EquipSlot, false, false);
        const int last = static_cast<int>(BoxManager::Instance()->GetInvenList().size()) - 1;
        if (const auto stored = BoxManager::Instance()->GetItemWithInvenID(last)) equip = *stored;
        isEquipslot = false;
        id = equip.InvenIdx;
        SetText(equipButtonLabel, std::string(L::kEquipLabel));
        ChangeItemInfo(false);
        return;
    }
    // Hand and ring items can go to more than one slot, so nothing is equipped yet. A chooser
    // replaces the info window and `Equip(int)` finishes with the chosen slot.
    if (equip.Slot == R::kHand || equip.Slot == R::kRing) {
        PlaySound(Global::SelectSFXId);
        SetActive(equip.Slot == R::kHand ? handChooser : ringChooser, true);
        SetActive(infoWindow, false);
        return;
    }
    EquipInto(equip.Slot);
}

void InventoryPopup::Equip(int slot) {
    EquipInto(slot);
    SetActive(handChooser, false);
    SetActive(ringChooser, false);
    SetActive(infoWindow, true);
}

void InventoryPopup::EquipInto(int slot) {
    InventoryManager* manager = inven.get();
    // The slot indexes `equips` below, so a value out of range ends here before anything is
    // changed.
    if (!manager || slot < 0 || slot >= R::kEquipSlotCount) return;
    QuestCounter::countQuest(3, 1);
    SetText(equipButtonLabel, std::string(L::kUnEquipLabel));
    // The position must be on the selection list before `Equip` is called with sorting on.
    // `CarryOut` likewise pushes its item before it calls `SortInventory`.
    manager->selectInvenID.push_back(equip.InvenIdx);
    manager->Equip(slot, equip, true, false, false);
    if (R::IsEmpty(manager->equips[static_cast<std::size_t>(slot)])) {
        Close(true);  // the equip was not stored; the window shows the save as it is
        return;
    }
    // The copy is taken back from the slot, so `equip`, `isEquipslot` and `id` all describe the
    // worn item before the stats are compared again.
    equip = manager->equips[static_cast<std::size_t>(slot)];
    isEquipslot = true;
    id = slot;
    ChangeItemInfo(false);
}

void InventoryPopup::ReturnPopup() {
    PlaySound(Global::CancelSFXId);
    SetActive(handChooser, false);
    SetActive(ringChooser, false);
    SetActive(infoWindow, true);
}

// Compares one value with the item worn in `targetSlot`. A value of 12 against a worn 9.5 gives "▲
// 2.5", against 15 it gives "▼ 3.0", and equal values give an empty line. An empty slot counts as
// 0, so the full value shows as a gain, except for evasion, which then shows nothing.
std::string InventoryPopup::CompareLine(int stat, float value, int targetSlot, bool evade) const {
    const InventoryManager* manager = inven.get();
    if (!manager || targetSlot < 0 || targetSlot >= R::kEquipSlotCount) return {};
    const EquipStat& worn = manager->equips[static_cast<std::size_t>(targetSlot)];
    const float other = R::IsEmpty(worn) ? 0.0f : worn.*kCompared[static_cast<std::size_t>(stat)].field;
    if (R::IsEmpty(worn) && evade) return {};
    if (R::IsEmpty(worn) || other < value) return engine::CsFormat("<color=#FE0F17>▲ {0:F1}</color>", value - other);
    if (other > value) return engine::CsFormat("<color=#1575BC>▼ {0:F1}</color>", other - value);
    return {};
}

// Builds the name, value and difference columns. Stats of 0 are left out. With `upgrade` set the
// list is cut short after the first stat that is neither evasion nor an armour's defence: armour
// with defence and health shows both rows, while a weapon with attack shows the attack row alone.
void InventoryPopup::ChangeItemInfo(bool upgrade) {
    std::string names;
    std::string values;
    std::string changes;
    const InventoryManager* manager = inven.get();
    for (std::size_t i = 0; i < kCompared.size(); ++i) {
        const ComparedStat& stat = kCompared[i];
        const float value = equip.*stat.field;
        if (value == 0.0f) continue;
        names += std::string(stat.name) + "\n";
        values += engine::CsFormat(stat.percent ? "{0:F1}%" : "{0:F1}", value) + "\n";
        if (manager) {
            const int target = R::ComparedSlot(equip, stat.which, manager->equips, attackSpeedTarget_);
            // The slot found for attack speed is kept in a field and handed to the following
            // `ComparedSlot` calls, in this pass and in later ones.
            if (stat.which == R::Compared::AttackSpeed) attackSpeedTarget_ = target;
            // The line break is added even when the comparison is empty, otherwise the differences
            // below would move up beside the wrong stat.
            changes += CompareLine(static_cast<int>(i), value, target, stat.which == R::Compared::Evade) + "\n";
        }
        if (!upgrade) continue;
        const bool armourGoesOn = equip.Slot == R::kArmour && stat.which == R::Compared::Defence;
        if (stat.which != R::Compared::Evade && !armourGoesOn) break;
    }
    SetText(infoNames, names);
    SetText(infoValues, values);
    SetText(infoChanges, changes);
}

// Enhancement

int InventoryPopup::CoinCost(const UpgradeCost& cost, int grade) {
    switch (grade) {
        case 0: return cost.NormalCost;
        case 1: return cost.RareCost;
        case 2: return cost.HeroCost;
        case 3: return cost.UniqueCost;
        case 4: return cost.EpicCost;
        case 5: return cost.LegendCost;
        default: return cost.LegendCost;
    }
}

// Rolls the outcome without changing the item. The drop is rolled after a failure alone, so its
// chance applies to failures: with 40% success and a 30% drop, a level is lost in 0.6 × 0.3 = 18%
// of attempts. Holy water skips that second roll. At the lowest level the roll may hit, but the
// level stays and `dropped` is false.
InventoryPopup::Attempt InventoryPopup::Decide(int level, int amount, float prob, float dropProb, bool holyWater) {
    Attempt attempt{.newLevel = level};
    attempt.success = Formula::PercentageResult(prob);
    if (attempt.success) {
        attempt.newLevel = std::min(level + amount, R::kHighestLevel);
    } else if (!holyWater && Formula::PercentageResult(dropProb)) {
        attempt.dropped = level > R::kLowestLevel;
        attempt.newLevel = std::max(level - 1, R::kLowestLevel);
    }
    return attempt;
}

// Opens the enhancement view and also refreshes it, so it runs again after an attempt and in each
// turn of automatic mode. `TryUpgrade` and `Pay` use the prices and odds left in fields here, so
// it must run after a level change and before the next attempt.
void InventoryPopup::Upgrade() {
    if (equip.Level >= R::kHighestLevel) {
        if (alert) alert->Alert("장비 최대 레벨", "장비레벨이 최대치에 도달했습니다.", nullptr, false);
        CancelUpgrade();
        return;
    }
    DBManager* data = DBManager::Instance();
    BoxManager* box = BoxManager::Instance();
    const auto cost = data ? data->GetUpgradeInfo(equip.Level) : std::nullopt;
    const auto goods = box ? box->GetGoods() : std::nullopt;
    if (!cost || !goods) return;
    // At stored level 99 a double step would ask for 101, so the fairy dust toggle is switched off
    // and locked from here on.
    const bool fairyClosed = equip.Level >= kFairyDustLastLevel;
    if (fairyClosed && fairyToggle && fairyToggle->isOn()) {
        fairyToggle->SetIsOnWithoutNotify(false);
        if (alert) {
            alert->Alert("최대 레벨초과", "페어리 더스트를 사용할 시,\n최대 레벨을 초과함으로 더 이상 사용할 수 없습니다.",
                         nullptr, false);
        }
    }
    // The resize is done on entry alone. Later refreshes find `isUpgrading` already set.
    if (!isUpgrading) ResizePopupWindow(true);
    SetActive(infoColumn, false);
    SetText(nameText, "장비강화");
    SetActive(normalButtons, false);
    SetActive(sellInfo, false);
    SetActive(upgradeInfo, true);
    openWindowIndex = kUpgrade;
    if (enhanceLabel) enhanceLabel->text = L::kEnhanceLabel;
    SetActive(enhanceButton, true);
    // The toggle may just have been changed without its event, so the handler is called directly
    // to bring `upgradeAmount` and the preview in line with it.
    ToggleFairyDust(fairyToggle && fairyToggle->isOn());

    upgradeCoinCost = CoinCost(*cost, equip.Grade);
    upgradeEnhaCost = cost->NeedEnhanceStone;
    upgradeHolyWaterCost = cost->NeedHolyWater;
    upgradeFairyCost = cost->NeedFairyDust;
    SetText(coinCostText, OwnedOfCost(goods->Coin, upgradeCoinCost));
    SetText(stoneCostText, OwnedOfCost(goods->EnhanceStone, upgradeEnhaCost));
    SetText(holyCostText, OwnedOfCost(goods->HolyWater, upgradeHolyWaterCost));
    SetText(fairyCostText, OwnedOfCost(goods->FairyDust, upgradeFairyCost));
    if (coinCostText) coinCostText->color = goods->Coin < upgradeCoinCost ? L::kShortColor : engine::Color::White();
    if (stoneCostText) {
        stoneCostText->color = goods->EnhanceStone < upgradeEnhaCost ? L::kShortColor : engine::Color::White();
    }
    // Sets up an optional material. With 2 owned and a price of 3 the text takes the shortage
    // colour and the toggle is switched off and locked. A price of 0 locks the toggle too.
    auto consumable = [](engine::Text* text, engine::Toggle* toggle, int owned, int price, bool closed) {
        const bool short_ = owned < price;
        if (text) text->color = short_ ? L::kShortColor : engine::Color::White();
        if (!toggle) return;
        if (short_ || closed) toggle->SetIsOnWithoutNotify(false);
        toggle->interactable = !short_ && !closed && price != 0;
    };
    consumable(holyCostText.get(), holyToggle.get(), goods->HolyWater, upgradeHolyWaterCost, false);
    consumable(fairyCostText.get(), fairyToggle.get(), goods->FairyDust, upgradeFairyCost, fairyClosed);
    // The step above may have switched fairy dust off after the amount was set to 2. `Decide` goes
    // by `upgradeAmount` while `Pay` charges by the toggle, so the two must agree or a double step
    // would cost no dust.
    if (fairyToggle && !fairyToggle->isOn()) upgradeAmount = 1;

    // Holy water and fairy dust are left out of this test: a shortage of them switches off their
    // toggles and does not block the enhancement.
    const bool affordable = goods->Coin >= upgradeCoinCost && goods->EnhanceStone >= upgradeEnhaCost;
    if (enhanceButton) enhanceButton->interactable = affordable;
    const engine::Color shade = affordable ? engine::Color::White() : L::kDisabledText;
    if (enhanceLabel) enhanceLabel->color = shade;
    if (chanceText) chanceText->color = shade;
    upgradeProb = cost->Probability;
    leveldownProb = cost->FailedDownLevel;
    SetText(chanceText, engine::CsFormat("(성공확률 : {0}%)", upgradeProb));
    SetText(downChanceText, engine::CsFormat("(실패 시 레벨 하락 확률 : {0}%)", leveldownProb));
}

// Sets the step size and previews the level and stats a success would give. From stored level 5
// with dust on, the next level is 7, shown as 4 ▶ 6. The step stops at the highest level. Without
// a base record the level line is updated and the stat preview is left alone.
void InventoryPopup::ToggleFairyDust(bool isOn) {
    upgradeAmount = isOn ? 2 : 1;
    const int next = std::min(equip.Level + upgradeAmount, R::kHighestLevel);
    SetText(levelLine, engine::CsFormat("{0}   {2}   <b>{1}</b>", equip.Level - 1, next - 1, kArrow));
    const auto record = RecordOf(equip);
    if (!record) return;
    const EquipStat grown = R::AtLevel(equip, *record, next, Increments());
    std::string names;
    std::string values;
    for (const int code : R::GrowingStatCodes(record->UpgradeStat)) {
        names += std::string(kCodeNames[static_cast<std::size_t>(code)]) + "\n";
        values += engine::CsFormat("{0:F1}   {2}   <b>{1:F1}</b>", R::StatOfCode(equip, code),
                                   R::StatOfCode(grown, code), kArrow) +
                  "\n";
    }
    SetText(previewNames, names);
    SetText(previewValues, values);
}

// Checks the prices that `Upgrade` last read against freshly read goods, rolls, stores the result
// and then starts the effect. `refused_` tells the automatic loop, directly after the call, that
// no effect was started and that it must not wait for one.
void InventoryPopup::TryUpgrade() {
    QuestCounter::countQuest(9, 1);
    BoxManager* box = BoxManager::Instance();
    const auto goods = box ? box->GetGoods() : std::nullopt;
    if (!goods) return;
    const bool automatic = checkAutoupgradeAlert;
    refused_ = false;
    if (goods->Coin < upgradeCoinCost) {
        refused_ = true;
        if (automatic) {
            EndAutoUpgrade("코인 부족", "코인이 부족하여 자동강화를 중단합니다.");
        } else if (alert) {
            alert->Alert("코인 부족", "코인이 부족합니다.", nullptr, false);
        }
        return;
    }
    if (goods->EnhanceStone < upgradeEnhaCost) {
        refused_ = true;
        if (automatic) {
            EndAutoUpgrade("강화석 부족", "강화석이 부족하여 자동강화를 중단합니다.");
        } else if (alert) {
            alert->Alert("강화석 부족", "강화석이 부족합니다.", nullptr, false);
        }
        return;
    }
    const bool holyWater = holyToggle && holyToggle->isOn();
    // The result is fixed and stored before the animation starts, so the effect cannot change it
    // and closing the window does not undo it.
    const Attempt attempt = Decide(equip.Level, upgradeAmount, upgradeProb, leveldownProb, holyWater);
    if (!Pay(attempt)) {
        refused_ = true;
        // `WriteLevel` may already have raised or lowered the level in `equip`. When the
        // transaction is not kept, the item is read back so the popup does not show a level that
        // was never stored.
        ReloadItem();
        if (automatic) EndAutoUpgrade("장비강화", "강화를 저장하지 못해 자동강화를 중단합니다.");
        return;
    }
    SetButtonsShown(false);
    // Cleared before the routine starts, since the automatic loop would otherwise take the flag of
    // the previous attempt for this one.
    upgradeComplete = false;
    StartRoutine(UpgradeEffect(attempt));
}

// The costs, the new level and the worn item's effect on the hero, kept together.
bool InventoryPopup::Pay(const Attempt& attempt) {
    BoxManager* box = BoxManager::Instance();
    if (!box) return false;
    const bool holyWater = holyToggle && holyToggle->isOn();
    const bool fairyDust = fairyToggle && fairyToggle->isOn();
    bool kept = false;
    {
        engine::Transaction transaction(box->Db());
        GoodsManager::SetCoin(-upgradeCoinCost);
        GoodsManager::SetEnhanceStone(-upgradeEnhaCost);
        if (holyWater) GoodsManager::SetHolyWater(-upgradeHolyWaterCost);
        if (fairyDust) GoodsManager::SetFairyDust(-upgradeFairyCost);
        // A failure without a drop leaves the level as it was. The costs above are still charged,
        // but no item row is written.
        if (attempt.newLevel != equip.Level) WriteLevel(attempt.newLevel);
        // Runs after `WriteLevel` and inside the same transaction, so the hero's totals follow the
        // new level and are given up with it if the commit fails.
        if (isEquipslot && inven) inven->CalculateStat();
        kept = transaction.Commit();
    }
    // Adding 0 changes no amount. The calls come after the transaction has ended, kept or not, so
    // the goods display can follow what is stored and not what was attempted.
    for (auto refresh : {&GoodsManager::SetCoin, &GoodsManager::SetEnhanceStone, &GoodsManager::SetHolyWater,
                         &GoodsManager::SetFairyDust}) {
        refresh(0);
    }
    return kept;
}

// Writes the level and each growing stat to the row named by `id`, in the equipment table when
// `where` is 1 and in the inventory when it is 0. It must run inside the transaction of `Pay`,
// which has checked that the box exists. Without a base record the level alone is written.
void InventoryPopup::WriteLevel(int level) {
    BoxManager* box = BoxManager::Instance();
    const auto record = RecordOf(equip);
    const int where = isEquipslot ? 1 : 0;
    box->SetItemStat(id, 0, static_cast<float>(level), where);
    equip.Level = level;
    if (!record) return;
    equip = R::AtLevel(equip, *record, level, Increments());
    for (const int code : R::GrowingStatCodes(record->UpgradeStat)) {
        box->SetItemStat(id, R::ItemStatIdOfCode(code), R::StatOfCode(equip, code), where);
    }
}

// Goes back to the stored row after a failed save. If the row is not found, `equip` keeps its
// present values.
void InventoryPopup::ReloadItem() {
    BoxManager* box = BoxManager::Instance();
    if (!box) return;
    const auto stored = isEquipslot ? box->GetEquipwithSlot(id) : box->GetItemWithInvenID(id);
    if (stored) equip = *stored;
    if (inven) inven->CalculateStat();
    ShowLevel();
}

void InventoryPopup::SetButtonsShown(bool shown) {
    SetActive(backButton, shown);
    SetActive(enhanceButton, shown);
    // During automatic mode the button that starts it stays hidden even when the others are shown.
    SetActive(autoButton, shown && !checkAutoupgradeAlert);
}

engine::Routine InventoryPopup::Shake() {
    if (!pictureHolder) co_return;
    for (float t = 0.0f; t < L::kShakeSeconds; t += engine::Time::deltaTime) {
        const engine::Vec2 jitter{engine::Random::Range(-L::kShakeMagnitude, L::kShakeMagnitude),
                                  engine::Random::Range(-L::kShakeMagnitude, L::kShakeMagnitude)};
        // Each offset is measured from the home position and not from the last frame, so the
        // picture cannot drift. The line after the loop puts it back exactly.
        pictureHolder->SetAnchoredPosition(L::kPictureHome + jitter);
        co_await engine::NextFrame{};
    }
    pictureHolder->SetAnchoredPosition(L::kPictureHome);
}

// Fades and enlarges an image: halfway through, its alpha is 0.5 and its scale 1.25. The reference
// is tested again each frame because the image may be gone when the routine resumes.
engine::Routine InventoryPopup::FadeOut(engine::Ref<engine::Image> image, float seconds) {
    if (!image) co_return;
    image->gameObject()->SetActive(true);
    for (float t = 0.0f; t < seconds && image; t += engine::Time::deltaTime) {
        image->color = image->color.WithAlpha(1.0f - t / seconds);
        const float grow = 1.0f + 0.5f * t / seconds;
        image->transform()->localScale = {grow, grow};
        co_await engine::NextFrame{};
    }
    if (image) image->gameObject()->SetActive(false);
}

// Plays the outcome that `Pay` has already stored. A manual attempt gets the light build-up, the
// pauses and the success window; an automatic one skips them to keep the loop quick.
engine::Routine InventoryPopup::UpgradeEffect(Attempt attempt) {
    // The mode is copied at the start because the player can end automatic mode while the effect
    // runs. Later tests of the field itself ask for the mode at that moment.
    const bool automatic = checkAutoupgradeAlert;
    // A shake still running would move the same picture, so it is stopped before the new one
    // starts.
    StopRoutine(shake_);
    shake_ = StartRoutine(Shake());
    if (light) {
        light->color = engine::Color::White().WithAlpha(0.0f);
        light->gameObject()->SetActive(true);
    }
    if (!automatic) {
        PlaySound(kTryUpgradeSfx);
        for (float progress = 0.0f; progress < kFadeInEnd;) {
            progress += kFadeInSpeed * engine::Time::deltaTime;
            if (light) light->color = light->color.WithAlpha(std::min(progress * kFadeInAlpha, 1.0f));
            co_await engine::NextFrame{};
        }
        co_await engine::Seconds{kWaitAround};
    }
    if (attempt.success) {
        PlaySound(kSucceedSfx);
        engine::Transform* holder = pictureHolder ? pictureHolder->transform() : nullptr;
        // The picture grows to double size and shrinks back, in about 0.04 s and 0.025 s. Clamping
        // the progress makes it end at exactly 1 and 0, so a long frame cannot leave the picture
        // at a wrong scale.
        for (float p = 0.0f; p < 1.0f;) {
            p = std::min(p + kGrowSpeed * engine::Time::deltaTime, 1.0f);
            if (holder) holder->localScale = {1.0f + p, 1.0f + p};
            co_await engine::NextFrame{};
        }
        co_await engine::Seconds{kPopWait};
        for (float p = 1.0f; p > 0.0f;) {
            p = std::max(p - kShrinkSpeed * engine::Time::deltaTime, 0.0f);
            if (holder) holder->localScale = {1.0f + p, 1.0f + p};
            co_await engine::NextFrame{};
        }
        if (light) light->color = light->color.WithAlpha(0.0f);
        StartRoutine(FadeOut(sparkle, kEffectSeconds));
        if (!automatic) {
            openWindowIndex = kSucceed;
            SetActive(successWindow, true);
        }
        SetText(nameText, "강화 성공!");
        ShowLevel();
        if (inven) inven->RefreshView(id, isEquipslot);
        ChangeItemInfo(true);
        if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->UpgradeItem(equip.Level);
        // A manual success refreshes the preview through `CancelSucceedUpgrade`. Automatic mode
        // opens no success window, so the next step is previewed here.
        if (automatic) ToggleFairyDust(fairyToggle && fairyToggle->isOn());
        // After a manual success the view is `kSucceed`, and the buttons wait for that window to
        // close. They come back here when automatic mode was ended during this effect.
        if (!checkAutoupgradeAlert && openWindowIndex != kSucceed) SetButtonsShown(true);
    } else {
        PlaySound(kFailSfx);
        StartRoutine(FadeOut(crack, kEffectSeconds));
        // The light turns red but keeps its alpha. In automatic mode the build-up was skipped, the
        // alpha is still 0, and the fading loop below ends at once.
        if (light) light->color = kFailLight.WithAlpha(light->color.a);
        SetActive(failureText, attempt.dropped);
        SetText(nameText, "강화 실패...");
        ShowLevel();
        if (inven) inven->RefreshView(id, isEquipslot);
        // The level may have dropped, so prices and odds are read again. `Upgrade` also overwrites
        // the title and shows the enhance button, which is why the failure title is set a second
        // time and the button state comes after it.
        Upgrade();
        SetText(nameText, "강화 실패...");
        SetButtonsShown(!checkAutoupgradeAlert);
        while (light && light->color.a > 0.0f) {
            light->color = light->color.WithAlpha(std::max(light->color.a - kFadeOutSpeed * engine::Time::deltaTime, 0.0f));
            co_await engine::NextFrame{};
        }
    }
    if (!automatic) co_await engine::Seconds{kWaitAround};
    // Must stay the last step: the automatic loop waits for this flag before it starts another
    // attempt on the same picture and texts.
    upgradeComplete = true;
}

void InventoryPopup::CancelSucceedUpgrade() {
    PlaySound(Global::SelectSFXId);
    SetActive(successWindow, false);
    SetActive(failureText, false);
    SetButtonsShown(true);
    // Reads the prices for the new level. If that level is the highest, `Upgrade` shows its notice
    // and returns to the item view instead.
    Upgrade();
}

// Automatic mode

void InventoryPopup::AutoUpgrade() {
    // At the highest level there is no target to choose, so `Upgrade` is left to show its notice.
    if (equip.Level >= R::kHighestLevel) {
        Upgrade();
        return;
    }
    PlaySound(Global::SelectSFXId);
    if (targetSlider) {
        targetSlider->SetWholeNumbers(true);
        targetSlider->SetMaxValue(static_cast<float>(L::kSliderMax));
        // The slider works with stored levels and starts one above the current one. Its value is
        // set without an event, so the label is refreshed by hand afterwards.
        targetSlider->SetMinValue(static_cast<float>(equip.Level + 1));
        targetSlider->SetValueWithoutNotify(static_cast<float>(equip.Level + 1));
    }
    SetTargetLevelText();
    SetActive(targetWindow, true);
}

void InventoryPopup::ControllUpgradeSlider(int value) {
    if (!targetSlider) return;
    PlaySound(Global::SelectSFXId);
    targetSlider->SetValue(targetSlider->value() + static_cast<float>(value));
    SetTargetLevelText();
}

// The target is a stored level; it is shown as the "+N" the item will read.
void InventoryPopup::SetTargetLevelText() {
    if (targetSlider) SetText(targetText, engine::CsFormat("+{0}", static_cast<int>(targetSlider->value()) - 1));
}

// Runs twice for one start. The first call sets the flag and asks for confirmation; the alert's
// button calls it again, and with the flag set the loop begins. Declining goes to
// `CancelStopUpgrade`, which clears the flag so that the next press asks again.
void InventoryPopup::TryAutoUpgrade() {
    if (!checkAutoupgradeAlert) {
        checkAutoupgradeAlert = true;
        if (!alert) return;
        alert->Alert(std::string(L::kAutoEnhanceLabel), "재화가 부족할 시 자동강화를 중단합니다.", nullptr, true);
        alert->basicButton->onClick.AddListener([this] { TryAutoUpgrade(); });
        alert->BackButton->onClick.AddListener([this] { CancelStopUpgrade(); });
        return;
    }
    SetActive(targetWindow, false);
    SetActive(stopButton, true);
    SetButtonsShown(false);
    StopRoutine(auto_);
    auto_ = StartRoutine(StartAutoUpgradeLoop());
}

// Repeats attempts until the stored level reaches the target. Failures can lower the level, so
// going from 5 to 8 may take far more than three attempts; a shortage of goods or a failed save
// also ends it.
engine::Routine InventoryPopup::StartAutoUpgradeLoop() {
    const int target = targetSlider ? static_cast<int>(targetSlider->value()) : equip.Level;
    while (equip.Level < target && equip.Level < R::kHighestLevel) {
        Upgrade();
        TryUpgrade();
        // A refused attempt has already ended automatic mode and given its reason, so the closing
        // message below must not follow.
        if (refused_) co_return;
        // Waits for the effect to finish. If the player is being asked whether to stop, the loop
        // then holds here, so no further goods are spent until the answer.
        co_await engine::Until([this] { return upgradeComplete; });
        while (oneMoreCheckStopAutoUpgrade) co_await engine::NextFrame{};
    }
    EndAutoUpgrade(equip.Level < R::kHighestLevel ? "목표 레벨 도달" : "",
                   equip.Level < R::kHighestLevel ? "목표 레벨에 도달하여 자동강화를 중단합니다." : "");
}

// Common end of automatic mode, for a reached target, a refusal or the player's stop. An empty
// `text` means no alert.
void InventoryPopup::EndAutoUpgrade(const std::string& title, const std::string& text) {
    SetActive(stopButton, false);
    // Both flags are cleared before the view is refreshed, because `SetButtonsShown` would
    // otherwise keep the automatic button hidden.
    checkAutoupgradeAlert = false;
    oneMoreCheckStopAutoUpgrade = false;
    if (openWindowIndex == kUpgrade) {
        Upgrade();
        SetButtonsShown(true);
    }
    if (!text.empty() && alert) alert->Alert(title, text, nullptr, false);
    StopRoutine(auto_);
}

// Also runs twice: the first call sets the flag that holds the loop after the current attempt and
// asks, and the alert's button calls it again to end the run.
void InventoryPopup::StopAutoUpgrade() {
    if (!oneMoreCheckStopAutoUpgrade) {
        oneMoreCheckStopAutoUpgrade = true;
        if (!alert) return;
        alert->Alert(std::string(L::kAutoEnhanceLabel), "자동 강화를 중단하시겠습니까?", nullptr, true);
        alert->basicButton->onClick.AddListener([this] { StopAutoUpgrade(); });
        alert->BackButton->onClick.AddListener([this] { CancelStopUpgrade(); });
        return;
    }
    EndAutoUpgrade(std::string(L::kAutoEnhanceLabel), "자동 강화를 중단하였습니다.");
}

void InventoryPopup::CancelStopUpgrade() {
    // Both the start question and the stop question lead here when declined. During a run both
    // flags are set, so the stop flag is tested first: clearing it alone lets the loop go on,
    // while the other branch withdraws a start that was not confirmed.
    if (oneMoreCheckStopAutoUpgrade) {
        oneMoreCheckStopAutoUpgrade = false;
    } else {
        checkAutoupgradeAlert = false;
    }
}

// Returns from the enhancement view to the item view. Toggles, step size and title are reset, so
// the next visit starts with no material chosen.
void InventoryPopup::CancelUpgrade() {
    if (isUpgrading) ResizePopupWindow(false);
    if (holyToggle) holyToggle->SetIsOnWithoutNotify(false);
    if (fairyToggle) fairyToggle->SetIsOnWithoutNotify(false);
    upgradeAmount = 1;
    SetText(nameText, equip.Name);
    SetActive(targetWindow, false);
    SetActive(successWindow, false);
    SetActive(failureText, false);
    ShowNormal();
    ChangeItemInfo(false);
    openWindowIndex = kInfo;
}

void InventoryPopup::ResizePopupWindow(bool upgrading) {
    isUpgrading = upgrading;
    // Both sizes are worked out from the fixed base size and not from the current one, so repeated
    // calls cannot make the window grow.
    if (window) window->SetSizeDelta(upgrading ? L::kPopupRect.size + L::kPopupAddSize : L::kPopupRect.size);
    if (pictureBlock) pictureBlock->SetAnchoredPosition(upgrading ? L::kPictureBlockUpgradePos : L::kPictureBlockPos);
    if (textBlock) textBlock->SetAnchoredPosition(upgrading ? L::kTextBlockUpgradePos : L::kTextBlockPos);
}

void InventoryPopup::InfoGoods(int index) {
    if (!alert) return;
    if (index == 2) alert->Alert("성수", "강화 실패 시, 레벨 하락을 방지해 줍니다.", nullptr, false);
    if (index == 3) alert->Alert("페어리 더스트", "강화 성공 시, 레벨을 한 단계 더 올려줍니다.", nullptr, false);
}

// Steps back one view: from the enhancement to the item, from the item to closed. With `init` true
// the popup is hidden whichever view was open, after that view has done its own clean-up.
void InventoryPopup::Close(bool init) {
    PlaySound(Global::CancelSFXId);
    SetText(nameText, equip.Name);
    switch (openWindowIndex) {
        case kInfo: gameObject()->SetActive(false); break;
        case kUpgrade: CancelUpgrade(); break;
        case kConfirm: CancelSell(); break;
        case kSellWindow: OpenSellWindow(selling_); break;
        case kSucceed: CancelSucceedUpgrade(); break;
        default: break;
    }
    if (init) {
        ShowNormal();
        openWindowIndex = kInfo;
        gameObject()->SetActive(false);
    }
}

// Selling and dismantling

int InventoryPopup::CalculateAddEnhanceStone() const { return R::DismantleStones(equip); }

void InventoryPopup::Sell() { OpenSellWindow(true); }

void InventoryPopup::DismantlePopup() { OpenSellWindow(false); }

void InventoryPopup::OpenSellWindow(bool selling) {
    PlaySound(Global::SelectSFXId);
    selling_ = selling;
    // The warnings are asked anew at each opening, so a confirmation given earlier does not carry
    // over.
    checkUpgradeEquip = false;
    highLevelEquipChecker = false;
    SetText(nameText, selling ? "장비 판매" : "장비 분해");
    openWindowIndex = kConfirm;
    SetActive(normalButtons, false);
    SetActive(upgradeInfo, false);
    SetActive(infoColumn, false);
    SetActive(sellInfo, true);
    SetText(actionCaption, std::string(selling ? L::kSellCaption : L::kDismantleCaption));
    if (costIcon) costIcon->sprite = selling ? L::kCoinIcon : L::kStoneIcon;
    SetText(costText, engine::CsFormat("+ {0}", selling ? equip.Cost : CalculateAddEnhanceStone()));
    SetText(descriptionText, std::string(selling ? L::kSellOneText : L::kDismantleOneText));
    SetActive(okButton, true);
}

void InventoryPopup::CheckPopup() {
    if (!alert) return;
    // The listener keeps its own copy of the choice, so it carries out what the confirmation
    // described even if `selling_` changes later.
    const bool selling = selling_;
    // Old listeners are removed first; otherwise one press would also run the action of an earlier
    // confirmation.
    if (alert->eventButton) alert->eventButton->onClick.RemoveAllListeners();
    alert->EventAlert(costIcon ? costIcon->sprite : std::string(L::kCoinIcon), nameText ? nameText->text : "",
                      descriptionText ? descriptionText->text : "", actionCaption ? actionCaption->text : "",
                      costText ? costText->text : "");
    alert->eventButton->onClick.AddListener(
        [this, selling] { selling ? CheckSellUpgradeEquip() : CheckDismantleUpgradeEquip(); });
}

void InventoryPopup::CheckSellUpgradeEquip() { CheckRemoval(true); }

void InventoryPopup::CheckDismantleUpgradeEquip() { CheckRemoval(false); }

// Each press of the confirm button comes back here, and each warning uses up one press. A plain
// item goes on the first press, an item that is either enhanced or of high grade on the second,
// and one that is both on the third.
void InventoryPopup::CheckRemoval(bool selling) {
    PlaySound(Global::SelectSFXId);
    if (!alert) return;
    if (R::IsEnhanced(equip) && !checkUpgradeEquip) {
        alert->alertText->text = selling ? L::kSellEnhancedWarning : L::kDismantleEnhancedWarning;
        checkUpgradeEquip = true;
        // With no high grade there is no second warning to give, so it is marked as done.
        if (!R::IsHighGrade(equip)) highLevelEquipChecker = true;
        return;
    }
    if (!highLevelEquipChecker && R::IsHighGrade(equip)) {
        alert->alertText->text = selling ? L::kSellHighGradeWarning : L::kDismantleHighGradeWarning;
        highLevelEquipChecker = true;
        return;
    }
    CarryOut(selling);
}

void InventoryPopup::ResultSell() { CarryOut(true); }

void InventoryPopup::ResultDismantle() { CarryOut(false); }

// The payout, the quest count, the item leaving its slot or the list, and the
// compaction are kept together or not at all.
void InventoryPopup::CarryOut(bool selling) {
    BoxManager* box = BoxManager::Instance();
    InventoryManager* manager = inven.get();
    if (!box || !manager) return;
    bool kept = false;
    {
        engine::Transaction transaction(box->Db());
        QuestCounter::countQuest(selling ? 11 : 12, 1);
        if (selling) {
            GoodsManager::SetCoin(equip.Cost);
        } else {
            GoodsManager::SetEnhanceStone(CalculateAddEnhanceStone());
        }
        if (isEquipslot) {
            manager->RemoveWorn(id);
        } else {
            manager->selectInvenID.push_back(id);
        }
        // The item must have left its slot or be on the selection list by now, since this step
        // compacts the list inside the same transaction.
        manager->SortInventory();
        kept = transaction.Commit();
    }
    GoodsManager::SetCoin(0);
    GoodsManager::SetEnhanceStone(0);
    // `Close(true)` first handles the current view. With `kInfo` it hides the popup instead of
    // returning to the sale view of an item that is gone.
    openWindowIndex = kInfo;
    // Removed whatever the outcome, so another press on the old confirmation cannot pay out for
    // the same item again.
    if (alert && alert->eventButton) alert->eventButton->onClick.RemoveAllListeners();
    if (!kept) {
        // The manager's views may already show the removal, so they are rebuilt from the save
        // before the failure is reported.
        manager->ResetFromSave();
        if (alert) alert->Alert(std::string(L::kNoticeTitle), "장비를 처리하지 못했습니다.", nullptr, false);
        Close(true);
        return;
    }
    PlaySound(kRemoveSfx);
    if (!selling) {
        if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->DismantleItem();
    }
    if (!alert) return;
    alert->Alert(std::string(selling ? L::kSoldTitle : L::kDismantledTitle),
                 std::string(selling ? L::kSoldText : L::kDismantledText), nullptr, false);
    // After a success the popup stays behind the notice and closes when the player confirms it.
    alert->basicButton->onClick.AddListener([this] { Close(true); });
}

void InventoryPopup::CancelSell() {
    ShowNormal();
    SetText(nameText, equip.Name);
    openWindowIndex = kInfo;
}
