/*
 * Keeps four things in step: the saved rows, the worn items in `equips`, the pooled item views in
 * `slots`, and the dressed hero figure. Opening the window loads them from the save; equipping,
 * taking off, selling and dismantling change the save inside a transaction and update the rest
 * alongside. If such a commit fails, ResetFromSave reads everything back. An item is known by its
 * position in the stored list, which is also its view's index, so `selectInvenID` holds positions
 * that lose their meaning once SortInventory has closed the gaps. After a change to the worn items
 * CalculateStat and MoreBetterItem have to run, and CalculateStat needs the change to be stored
 * first.
 */
#include "equipment/InventoryManager.h"

#include <algorithm>

#include "core/AlertPopup.h"
#include "core/AnalyticsManager.h"
#include "core/BoxManager.h"
#include "core/DBManager.h"
#include "core/Global.h"
#include "core/GoodsManager.h"
#include "core/QuestCounter.h"
#include "core/SoundManager.h"
#include "core/SpritesList.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/db/Transaction.h"
#include "engine/text/NumberFormat.h"
#include "equipment/EqiupManager.h"
#include "lobby/LobbyManager.h"
#include "equipment/EquipRules.h"
#include "equipment/EquipmentLayout.h"
#include "equipment/InventoryPopup.h"
#include "equipment/Slot.h"

namespace {

namespace L = EquipmentLayout;
using R = EquipRules;

constexpr int kEquipSfx = 3;
constexpr int kUnEquipSfx = 4;
constexpr int kRemoveSfx = 41;
constexpr int kTestStones = 10000;

// Receives a COUNT query. The name given in Fields has to equal the column alias in the SQL, here
// `n`.
struct RowCount {
    int n = 0;
    static constexpr auto Fields() { return std::tuple{engine::Field{"n", &RowCount::n}}; }
};

void PlaySound(int id) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(id);
}

void SetActive(const engine::ObjectHandle& object, bool active) {
    if (object) object->SetActive(active);
}

// The equipment slot whose item an inventory item is measured against.
int ComparedEquipSlot(int kind) { return kind == R::kHand ? 0 : kind; }

// The ID of -1 is what IsEmpty tests. EquipSlot keeps the real number, so the placeholder still
// tells which slot it stands for.
EquipStat EmptySlot(int eslot) { return EquipStat{.EquipSlot = eslot, .Slot = -1, .ID = -1, .Type = -1, .Grade = -1}; }

// Looks the database up at every call instead of holding a pointer. Without one the gain is 0, so
// AtLevel yields the plain base values.
R::IncrementLookup Increments() {
    return [](int slot, int type, int code, int grade) {
        DBManager* data = DBManager::Instance();
        return data ? data->GetUpIncrement(slot, type, code, grade) : 0.0f;
    };
}

// An alert whose event button is about to get a new action drops the old ones first.
void ResetEventButton(AlertPopup& alert) {
    // Listeners add up, so without this an earlier question's action would run together with the
    // new one.
    if (alert.eventButton) alert.eventButton->onClick.RemoveAllListeners();
}

// Closes a question whose confirm has been pressed, without the back button's sound.
void CloseAnswered(AlertPopup& alert) {
    ResetEventButton(alert);
    alert.BindButtons();
    if (alert.backButtonObj) alert.backButtonObj->SetActive(false);
    alert.gameObject()->SetActive(false);
}

}  // namespace

void InventoryManager::Awake() { instance_ = this; }

void InventoryManager::OnDestroy() {
    // Clears the pointer only while it still names this object; a window destroyed after its
    // successor woke must not unregister the successor.
    if (instance_.get() == this) instance_.reset();
}

// Besides returning the item kind it stores it in `fixedSlotIndex`, so a call made just for the
// result changes state too. Slot 1 gives 0 and slot 6 gives 5.
int InventoryManager::slot(int equipSlot) {
    fixedSlotIndex = R::KindForEquipSlot(equipSlot);
    return fixedSlotIndex;
}

// Asks the save rather than using `length`, which can lag behind while the window is closed. The
// result doubles as the next free position. A missing box or a failed query counts as 0.
int InventoryManager::StoredCount() const {
    BoxManager* box = BoxManager::Instance();
    if (!box) return 0;
    const auto count = box->Db().QueryFirst<RowCount>("SELECT COUNT(*) AS n FROM Inventory");
    return count ? count->n : 0;
}

// The id is clamped, so one beyond the last figure yields the last. The result can still be null
// when no figure is assigned.
EqiupManager* InventoryManager::Figure() const {
    const int hero = std::clamp(Global::selectedCharId, 0, static_cast<int>(figures.size()) - 1);
    return figures[static_cast<std::size_t>(hero)].get();
}

// The same number means different things in the two arrays: an equipment slot from 0 to 7, or a
// position in the item list. Outside the range the result is null, which callers have to check.
Slot* InventoryManager::ViewOf(int position, bool equipSlotView) {
    if (equipSlotView) {
        return position >= 0 && position < R::kEquipSlotCount ? equipSlot[static_cast<std::size_t>(position)].get()
                                                             : nullptr;
    }
    return position >= 0 && position < static_cast<int>(slots.size()) ? slots[static_cast<std::size_t>(position)].get()
                                                                        : nullptr;
}

// Opening

void InventoryManager::OnEnable() { OpenWindow(); }

// Runs each time the window is enabled, the first time ahead of Start. Without a box or a selected
// hero it leaves everything as it was.
void InventoryManager::OpenWindow() {
    BoxManager* box = BoxManager::Instance();
    if (!box || !box->GetSelectedChar()) return;
    const int count = StoredCount();
    if (autoEquipButton) autoEquipButton->interactable = count > 0;
    // `length` is the number of rows the views were last bound to. Items added while the window
    // was hidden leave it behind, and that difference triggers the rebinding here.
    if (count != length) {
        length = count;
        std::vector<EquipStat> items = box->GetInvenList();
        RefreshStoredStats(items);
        // Read a second time because RefreshStoredStats has just rewritten types and stats in the
        // save; `items` still holds the old values.
        BindAllViews(box->GetInvenList());
    }
    // On the first opening Start makes this call itself, so it is left out until then.
    if (refreshMounts && started_) refreshMounts();
    SwitchTap(switchTap);
    PlaceFigure();
    CalculateStat();
}

// Brings every stored item's type and growing stats to its catalogue record, in one go.
void InventoryManager::RefreshStoredStats(const std::vector<EquipStat>& items) {
    BoxManager* box = BoxManager::Instance();
    DBManager* data = DBManager::Instance();
    if (!box || !data) return;
    engine::Transaction transaction(box->Db());
    for (const EquipStat& item : items) {
        const auto record = data->GetEquipItemSlot(item.Slot, item.ID);
        // An item the catalogue does not know keeps its stored values.
        if (!record) continue;
        if (item.Type != record->Type) box->SyncInvenType(record->Type, item.InvenIdx);
        // Recomputed from the catalogue's base, not added to the stored value, so repeating it
        // does not make items grow: base 10 with a gain of 2 is 20 at level 5 every time.
        const EquipStat grown = R::AtLevel(item, *record, item.Level, Increments());
        for (const int code : R::GrowingStatCodes(record->UpgradeStat)) {
            // The final 0 addresses a list row by its position; StartEquipParts passes 1 with an
            // equipment slot for a worn row.
            box->SetItemStat(item.InvenIdx, R::ItemStatIdOfCode(code), R::StatOfCode(grown, code), 0);
        }
    }
    transaction.Commit();
}

// The pool only grows, and new views stay hidden until an item is bound to them. Without
// `createSlot`, or when it returns null, fewer views than asked for exist, which is why the loops
// over items also stop at `slotLength`.
void InventoryManager::EnsureViews(int count) {
    while (slotLength < count && createSlot) {
        Slot* view = createSlot(slotLength);
        if (!view) return;
        view->gameObject()->SetActive(false);
        slots.emplace_back(view);
        ++slotLength;
    }
}

// Binds item i to view i and empties the views behind the last item. It leaves `length` alone, so
// the caller has to set it to the same count.
void InventoryManager::BindAllViews(const std::vector<EquipStat>& items) {
    const int count = static_cast<int>(items.size());
    // Makes at least 100 views up front, so adding items up to the capacity needs no new ones.
    EnsureViews(std::max(count, R::kCapacity));
    for (int i = 0; i < slotLength; ++i) {
        Slot& view = *slots[static_cast<std::size_t>(i)];
        if (i < count) {
            view.gameObject()->SetActive(true);
            view.Init(i, items[static_cast<std::size_t>(i)], popup.get(), this, SpritesList::Instance());
        } else if (view.gameObject()->activeSelf() || view.id != -1) {
            view.ResetSlot(-1);
        }
    }
    SetActive(emptyNotice, count == 0);
    ShowCount(count);
}

// The order matters. BindEquipSlots fills `equips`, which MoreBetterItem compares against, and
// StartEquipParts stores the refreshed stats of the worn items before CalculateStat sums them.
void InventoryManager::Start() {
    started_ = true;
    if (refreshMounts) refreshMounts();
    const int count = StoredCount();
    SetActive(emptyNotice, count == 0);
    ShowCount(count);
    BindEquipSlots();
    StartEquipParts();
    SetHandIcons();
    MoreBetterItem();
    SetActive(testPanel, Global::isTestPlay);
    SwitchTap(switchTap);
    PlaceFigure();
    CalculateStat();
}

void InventoryManager::BindEquipSlots() {
    BoxManager* box = BoxManager::Instance();
    if (!box) return;
    const std::vector<EquipStat> stored = box->GetEquipList(Global::selectedCharId);
    for (int eslot = 0; eslot < R::kEquipSlotCount; ++eslot) {
        const auto index = static_cast<std::size_t>(eslot);
        // The stored list is taken in slot order: entry 3 belongs to slot 3. Slots beyond its end
        // become empty placeholders.
        equips[index] = index < stored.size() ? stored[index] : EmptySlot(eslot);
        // The array index wins over the number in the row, because the figure is later dressed by
        // item.EquipSlot.
        equips[index].EquipSlot = eslot;
        if (Slot* view = equipSlot[index].get()) {
            view->Init(eslot, equips[index], popup.get(), this, SpritesList::Instance());
            view->EquipInit(R::IsEmpty(equips[index]) ? nullptr : &equips[index]);
        }
    }
}

void InventoryManager::SetHandIcons() {
    const int hero = std::clamp(Global::selectedCharId, 0, 1);
    for (std::size_t hand = 0; hand < handSlotIcons.size(); ++hand) {
        if (handSlotIcons[hand]) handSlotIcons[hand]->sprite = handIconsByHero[static_cast<std::size_t>(hero)][hand];
    }
}

// The 100 in the text is written out and has to follow kCapacity. The count is reported, not
// limited: 103 items read "103/100".
void InventoryManager::ShowCount(int count) {
    if (!countText) return;
    countText->text = engine::CsFormat("{0}/100", count);
    countText->color = count >= R::kCapacity ? L::kCountFullColor : L::kCountColor;
}

void InventoryManager::PlaceFigure() {
    for (std::size_t hero = 0; hero < figures.size(); ++hero) {
        if (EqiupManager* figure = figures[hero].get()) {
            figure->gameObject()->SetActive(static_cast<int>(hero) == Global::selectedCharId);
        }
    }
    EqiupManager* figure = Figure();
    if (!figure || !heroStand) return;
    // The shared player handle follows the selected figure, so code that reads it gets the hero
    // now standing in this window.
    Global::player = figure->gameObject();
    figure->ReturnRoot();
    figure->ReturnParent(heroStand->transform());
}

// Dressing

void InventoryManager::Dress(EqiupManager& figure, int eslot, const EquipStat& item) {
    // The picture depends on the slot as well as the ID, so an item moved to another slot has to
    // be dressed again.
    figure.Equip(eslot, ItemSprites::For(eslot, item.ID), item);
}

// Dresses the figure from the save and at the same time brings the worn rows up to the catalogue,
// as RefreshStoredStats does for the list.
void InventoryManager::StartEquipParts() {
    BoxManager* box = BoxManager::Instance();
    DBManager* data = DBManager::Instance();
    EqiupManager* figure = Figure();
    if (!box || !data || !figure) return;
    engine::Transaction transaction(box->Db());
    for (EquipStat item : box->GetEquipList(Global::selectedCharId)) {
        if (R::IsEmpty(item) || item.EquipSlot < 0 || item.EquipSlot >= R::kEquipSlotCount) continue;
        // Dressed at once with the stored values, so an item without a catalogue record is still
        // shown. With a record it is dressed again below with the refreshed stats.
        Dress(*figure, item.EquipSlot, item);
        // The kind comes from the slot: slot 1 looks up a hand item (0), slot 6 a ring (5).
        const auto record = data->GetEquipItemSlot(R::KindForEquipSlot(item.EquipSlot), item.ID);
        if (!record) continue;
        box->SyncEquipType(record->Type, item.EquipSlot);
        const EquipStat grown = R::AtLevel(item, *record, item.Level, Increments());
        for (const int code : R::GrowingStatCodes(record->UpgradeStat)) {
            box->SetItemStat(item.EquipSlot, R::ItemStatIdOfCode(code), R::StatOfCode(grown, code), 1);
        }
        Dress(*figure, item.EquipSlot, grown);
    }
    transaction.Commit();
}

// Adding

void InventoryManager::AddItem(int kind, int id) {
    // Adds a fresh copy of the catalogue record; an unknown kind or ID adds nothing.
    DBManager* data = DBManager::Instance();
    if (!data) return;
    if (auto record = data->GetEquipItemSlot(kind, id)) AddItem(*record);
}

// Appends a row. Positions run from 0 without gaps, so with 12 rows stored the new one gets
// position 12 and the count becomes 13. Existing rows keep their positions, which Equip and
// ApplyPlan rely on.
void InventoryManager::AddItem(EquipStat item) {
    BoxManager* box = BoxManager::Instance();
    if (!box) return;
    const int position = StoredCount();
    item.InvenIdx = position;
    box->AddItem(item);
    const int count = position + 1;
    EnsureViews(count);
    // A view is bound only while the window is open and its views match the save. Otherwise
    // `length` stays behind on purpose of the check in OpenWindow, which then rebinds the whole
    // list.
    if (gameObject()->activeInHierarchy() && length == position) {
        Slot& view = *slots[static_cast<std::size_t>(position)];
        view.gameObject()->SetActive(true);
        view.Init(position, item, popup.get(), this, SpritesList::Instance());
        length = count;
        SetActive(emptyNotice, false);
        ApplyFilter();
    }
    ShowCount(count);
}

void InventoryManager::AddTestItem() {
    DBManager* data = DBManager::Instance();
    if (!data) return;
    // The roll is over equipment slots, not kinds. Two slots lead to hand items and two to rings,
    // so these come up twice as often as the other kinds.
    const int kind = slot(engine::Random::Range(0, R::kEquipSlotCount));
    const auto ids = data->Db().Query<EquipStat>("SELECT * FROM Equipments WHERE Slot = ? AND Enable = 1 ORDER BY ID",
                                                 kind);
    if (ids.empty()) return;
    const EquipStat& pick = ids[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ids.size())))];
    PlaySound(Global::SelectSFXId);
    AddItem(pick.Slot, pick.ID);
    if (autoEquipButton) autoEquipButton->interactable = true;
}

void InventoryManager::InfoEnhanceStone() {
    // In test play the info button hands out stones instead of explaining them.
    if (Global::isTestPlay) {
        GoodsManager::SetEnhanceStone(kTestStones);
        PlaySound(Global::GetCoinSFXId);
        return;
    }
    if (alert) alert->Alert(std::string(L::kStoneInfoTitle), std::string(L::kStoneInfoText), nullptr, false);
}

// Equipping

void InventoryManager::Equip(int eslot, EquipStat item, bool sort, bool muteSfx, bool skipUnEquip) {
    // Puts `item` into the slot but leaves its row in the list. The caller removes that row by
    // putting its position into `selectInvenID` and having the list compacted, here through `sort`
    // or later.
    BoxManager* box = BoxManager::Instance();
    EqiupManager* figure = Figure();
    if (!box || !figure || eslot < 0 || eslot >= R::kEquipSlotCount) return;
    if (!muteSfx) PlaySound(kEquipSfx);
    engine::Transaction transaction(box->Db());
    const auto index = static_cast<std::size_t>(eslot);
    // The old item goes back as a new last row, so the position of the item being put on stays
    // valid. With `skipUnEquip` the old item is overwritten and does not return to the list.
    if (!skipUnEquip && !R::IsEmpty(equips[index])) UnEquip(eslot, false, true);
    item.EquipSlot = eslot;
    item.CharIdx = Global::selectedCharId;
    equips[index] = item;
    if (Slot* view = equipSlot[index].get()) view->EquipInit(&equips[index]);
    figure->ClearPictures(eslot);
    Dress(*figure, eslot, item);
    // Has to come before CalculateStat, which reads the worn items from the save and not from
    // `equips`.
    box->SetEquip(item, eslot);
    CalculateStat();
    MoreBetterItem();
    if (sort) SortInventory();
    // The views, the figure and `equips` have already changed by now, so a failed commit needs the
    // full reload.
    if (!transaction.Commit()) ResetFromSave();
}

void InventoryManager::UnEquip(int eslot, bool, bool muteSfx) {
    // The unnamed second parameter has no effect.
    BoxManager* box = BoxManager::Instance();
    EqiupManager* figure = Figure();
    if (!box || !figure || eslot < 0 || eslot >= R::kEquipSlotCount) return;
    const auto index = static_cast<std::size_t>(eslot);
    // Without this check an empty slot's placeholder would be added to the list as an item.
    if (R::IsEmpty(equips[index])) return;
    if (!muteSfx) PlaySound(kUnEquipSfx);
    engine::Transaction transaction(box->Db());
    // Must happen before the slot is overwritten, since `equips` is the source of the item.
    AddItem(equips[index]);
    equips[index] = EmptySlot(eslot);
    if (Slot* view = equipSlot[index].get()) view->EquipInit(nullptr);
    figure->UnEquip(eslot);
    if (autoEquipButton) autoEquipButton->interactable = StoredCount() > 0;
    CalculateStat();
    MoreBetterItem();
    if (!transaction.Commit()) ResetFromSave();
}

// Everything the window shows, read again from the save.
void InventoryManager::ResetFromSave() {
    // The recovery path after a failed write. The selection goes first, because its positions may
    // no longer fit the rows. The slots are bound before the figure is dressed, as dressing reads
    // `equips`.
    BoxManager* box = BoxManager::Instance();
    if (!box) return;
    selectInvenID.clear();
    CancelMultieSelect();
    for (std::size_t eslot = 0; eslot < equips.size(); ++eslot) {
        if (EqiupManager* figure = Figure()) figure->ClearPictures(static_cast<int>(eslot));
    }
    BindEquipSlots();
    if (EqiupManager* figure = Figure()) {
        for (const EquipStat& item : equips) {
            if (!R::IsEmpty(item)) Dress(*figure, item.EquipSlot, item);
        }
    }
    const std::vector<EquipStat> items = box->GetInvenList();
    // Set before ApplyFilter and MoreBetterItem, both of which stop at `length`.
    length = static_cast<int>(items.size());
    BindAllViews(items);
    SetActive(emptyNotice, items.empty());
    if (autoEquipButton) autoEquipButton->interactable = !items.empty();
    ApplyFilter();
    CalculateStat();
    MoreBetterItem();
}

// Stats

float InventoryManager::RiddenMountSpeed(BoxManager& box) const {
    // Walking without a mount adds no speed.
    const auto mount = box.AccomPet(0, 1);
    return mount ? mount->Value : 0.0f;
}

// Adds up the hero's base and the worn items as the save has them, stores the result and shows it.
// Starting from the base each time keeps repeated calls from piling up bonuses. If the hero has no
// base record, fields, save and panel keep their former values.
void InventoryManager::CalculateStat() {
    BoxManager* box = BoxManager::Instance();
    DBManager* data = DBManager::Instance();
    if (!box || !data) return;
    const int hero = Global::selectedCharId;
    const auto base = data->GetCharData(hero);
    if (!base) return;
    const R::Sums sums = R::SumEquipment(*base, box->GetEquipList(hero), RiddenMountSpeed(*box));
    ATK = sums.ATK;
    ATKSPD = sums.ATKSPD;
    DEF = sums.DEF;
    SPD = sums.SPD;
    HP = sums.HP;
    EvadeProb = sums.EvadeProb;
    CritProb = sums.CritProb;
    CritDmg = sums.CritDmg;
    DecrCooldown = sums.DecrCooldown;
    const std::array<float, 10> values = R::HeroStatValues(*base, sums);
    engine::Transaction transaction(box->Db());
    // Stat ids double as indices into `values`. The loop starts at 1, so entry 0 is not written.
    for (int statId = 1; statId < static_cast<int>(values.size()); ++statId) {
        box->SetCharStat(hero, statId, values[static_cast<std::size_t>(statId)]);
    }
    transaction.Commit();
    UpdateStatInfo();
}

void InventoryManager::UpdateStatInfo() {
    BoxManager* box = BoxManager::Instance();
    const auto stat = box ? box->GetStat(Global::selectedCharId) : std::nullopt;
    if (!stat) return;
    // Scaled for display only, in the order of kStatLabels: a stored ATK of 100 is shown as 110.
    const std::array<float, 5> shown{stat->ATK * L::kPanelAtkFactor, stat->DEF, stat->MaxHP,
                                     stat->ATKSPD * L::kPanelAtkSpdFactor, stat->SPD * L::kPanelSpdFactor};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (statTexts[i]) statTexts[i]->text = engine::CsFormat("{0:0}", shown[i]);
    }
    // The text after the five stats holds the hero's name.
    if (statTexts[5]) statTexts[5]->text = stat->Name;
}

// Hand items are measured against slot 0 and rings against slot 5, not against the second slot of
// their kind. A kind outside 0 to 7 gets no mark. Has to run again whenever the worn items or the
// list change.
void InventoryManager::MoreBetterItem() {
    for (int i = 0; i < length && i < slotLength; ++i) {
        Slot& view = *slots[static_cast<std::size_t>(i)];
        const int eslot = ComparedEquipSlot(view.equipItem.Slot);
        const bool known = eslot >= 0 && eslot < R::kEquipSlotCount;
        view.BetterMark(known && R::IsBetter(view.equipItem, equips[static_cast<std::size_t>(eslot)]));
    }
}

// The list

void InventoryManager::SwitchTap(int index) {
    switchTap = index;
    for (std::size_t tab = 0; tab < tabMarks.size(); ++tab) {
        if (tabMarks[tab]) tabMarks[tab]->gameObject()->SetActive(tabIndices[tab] == index);
    }
    // The mount tab exchanges the item list and its buttons for another list, so there is nothing
    // to filter.
    const bool mounts = index == kMountTab;
    SetActive(itemList, !mounts);
    SetActive(itemButtons, !mounts);
    SetActive(MountList, mounts);
    if (!mounts) ApplyFilter();
}

// The hero limits hand items on every tab, including the one for all: hero 0 sees types up to 2,
// the other hero types 3 and 4. The remaining kinds do not depend on the hero.
bool InventoryManager::Shows(const EquipStat& item) const {
    if (switchTap != kAllTab && item.Slot != switchTap) return false;
    if (item.Slot != R::kHand) return true;
    return Global::selectedCharId == 0 ? item.Type <= 2 : item.Type == 3 || item.Type == 4;
}

// Packs the visible items without gaps while the views keep their index: if only items 0 and 3
// pass, they take cells 0 and 1. Hidden items stay bound, so changing tabs needs no read from the
// save.
void InventoryManager::ApplyFilter() {
    int shown = 0;
    for (int i = 0; i < length && i < slotLength; ++i) {
        Slot& view = *slots[static_cast<std::size_t>(i)];
        const bool visible = Shows(view.equipItem);
        view.gameObject()->SetActive(visible);
        if (!visible) continue;
        view.gameObject()->GetComponent<engine::RectTransform>()->SetAnchoredPosition(L::ListCellPosition(shown));
        ++shown;
    }
    if (itemScroll && itemScroll->content) {
        itemScroll->content->SetSizeDelta({itemScroll->content->sizeDelta().x, L::ListContentHeight(shown)});
    }
}

// Drops the rows whose positions are in `selectInvenID` and refreshes the views after the
// remaining ones have moved up. The selection is thus an input: what is left in it by mistake is
// removed as well.
void InventoryManager::SortInventory() {
    BoxManager* box = BoxManager::Instance();
    if (!box) return;
    // Has to be read before the compaction, because FinishCompaction empties the views between the
    // new and the old count.
    const int oldCount = StoredCount();
    const std::optional<int> newCount = box->CompactInventory(selectInvenID);
    if (!newCount) {
        ResetFromSave();
        return;
    }
    FinishCompaction(oldCount, *newCount);
}

// Going from 10 rows to 7, views 0 to 6 are bound to the moved items and views 7 to 9 are emptied.
// Views the filter had hidden are switched on first; ApplyFilter then decides again.
void InventoryManager::FinishCompaction(int oldCount, int newCount) {
    BoxManager* box = BoxManager::Instance();
    const std::vector<EquipStat> items = box->GetInvenList();
    for (int i = 0; i < newCount && i < static_cast<int>(items.size()) && i < slotLength; ++i) {
        Slot& view = *slots[static_cast<std::size_t>(i)];
        view.gameObject()->SetActive(true);
        view.SlotChange(i, items[static_cast<std::size_t>(i)]);
    }
    for (int i = newCount; i < oldCount && i < slotLength; ++i) slots[static_cast<std::size_t>(i)]->ResetSlot(-1);
    length = newCount;
    ApplyFilter();
    SetActive(emptyNotice, newCount == 0);
    ShowCount(newCount);
    // The old positions now belong to other items, so the selection may not outlive the
    // compaction.
    selectInvenID.clear();
    SwitchMultieSelect(false);
    if (autoEquipButton) autoEquipButton->interactable = newCount > 0;
    MoreBetterItem();
}

// Auto-equip

void InventoryManager::AutoEquip() {
    // Only asks; the work starts in StartAutoEquip once the question is confirmed.
    if (!alert) return;
    ResetEventButton(*alert);
    alert->EventAlert(std::string(L::kAutoEquipIcon), std::string(L::kAutoEquipTitle),
                      std::string(L::kAutoEquipQuestion), std::string(L::kAutoEquipTitle), "");
    alert->eventButton->onClick.AddListener([this] { StartAutoEquip(); });
}

// Every kind is ranked by one stat. Hand items are read twice, by ATK for weapons and by DEF for
// shields, because both share kind 0.
AutoEquipPlan::Candidates InventoryManager::ReadCandidates(BoxManager& box) const {
    return {.weapons = box.GetBestItem("ATK", R::kHand),
            .shields = box.GetBestItem("DEF", R::kHand),
            .armours = box.GetBestItem("DEF", R::kArmour),
            .helmets = box.GetBestItem("HP", R::kHelmet),
            .critPieces = box.GetBestItem("CritProb", R::kCritChance),
            .rings = box.GetBestItem("CritDMG", R::kRing),
            .cooldownPieces = box.GetBestItem("DecrCoolDown", R::kCooldown)};
}

void InventoryManager::StartAutoEquip() {
    BoxManager* box = BoxManager::Instance();
    if (!box) return;
    // Empties `selectInvenID`, which ApplyPlan then fills with the rows to remove. Items still
    // selected by the player would otherwise be removed with them.
    CancelMultieSelect();
    if (alert) CloseAnswered(*alert);
    // The whole choice is made before anything moves, so it rests on one consistent state.
    const AutoEquipPlan plan = AutoEquipPlan::Choose(equips, ReadCandidates(*box));
    checkBestItem = plan.choice;
    // Spans the equipping and the compaction, because in between the chosen items are worn and
    // still listed.
    engine::Transaction transaction(box->Db());
    ApplyPlan(plan);
    SortInventory();
    const bool kept = transaction.Commit();
    if (!kept) ResetFromSave();
    // `bestEquipCount` was raised by ApplyPlan for every item put on; 0 means nothing better was
    // found.
    if (bestEquipCount == 0 || !kept) {
        ShowNotice(bestItemNotice);
        PlaySound(Global::WarningSFXId);
    } else {
        PlaySound(kEquipSfx);
        QuestCounter::countQuest(4, 1);
    }
    bestEquipCount = 0;
    checkBestItem = {};
}

void InventoryManager::ApplyPlan(const AutoEquipPlan& plan) {
    if (plan.moveHand0ToHand1 && !R::IsEmpty(equips[0])) {
        const EquipStat previous = equips[0];
        Equip(1, previous, false, true, false);
        // The item now sits in slot 1. Emptying slot 0 here keeps the loop below from taking it
        // off as well, which would add a second copy to the list.
        equips[0] = EmptySlot(0);
    }
    for (int eslot = 0; eslot < R::kEquipSlotCount; ++eslot) {
        const auto& chosen = plan.choice[static_cast<std::size_t>(eslot)];
        if (!chosen) continue;
        QuestCounter::countQuest(3, 1);
        ++bestEquipCount;
        // Equips without sorting, because a compaction in the middle would shift the positions of
        // the items chosen but not yet put on.
        Equip(eslot, *chosen, false, true, false);
        selectInvenID.push_back(chosen->InvenIdx);
    }
}

// Hero switch

void InventoryManager::SwitchChar() {
    // Outside test play the button just announces the feature.
    if (!Global::isTestPlay) {
        if (alert) alert->Alert(std::string(L::kSwitchTitle), std::string(L::kSwitchText), nullptr, false);
        return;
    }
    const int next = Global::selectedCharId == 0 ? 1 : 0;
    if (!LobbyManager::switchChar) return;
    LobbyManager::switchChar(next);
    // The switch may have been turned down, so the shared id is checked before anything is
    // redrawn.
    if (Global::selectedCharId != next) return;
    PlaySound(Global::SelectSFXId);
    // From here Figure() returns the new hero's figure. It is cleared and dressed afresh, since it
    // may still wear pictures from an earlier visit.
    if (EqiupManager* figure = Figure()) {
        for (int eslot = 0; eslot < R::kEquipSlotCount; ++eslot) figure->ClearPictures(eslot);
    }
    BindEquipSlots();
    if (EqiupManager* figure = Figure()) {
        for (const EquipStat& item : equips) {
            if (!R::IsEmpty(item)) Dress(*figure, item.EquipSlot, item);
        }
    }
    CalculateStat();
    MoreBetterItem();
    SetHandIcons();
    PlaceFigure();
    // Filters again even on the same tab, because the two heroes see different hand items.
    SwitchTap(switchTap);
}

void InventoryManager::Close() {
    PlaySound(Global::CancelSFXId);
    SetActive(bestItemNotice, false);
    CancelMultieSelect();
    // PlaceFigure had put the figure under this window's stand, so it goes back to the lobby
    // before the window is switched off.
    if (EqiupManager* figure = Figure(); figure && lobbyParent) figure->ReturnParent(lobbyParent->transform());
    gameObject()->SetActive(false);
    if (LobbyManager* lobby = LobbyManager::Instance()) lobby->RideHorse();
}

// Multi-selection

void InventoryManager::SwitchMultieSelect(bool switching) {
    isMultieSelecting = switching;
    SetActive(cancelMultiButton, switching);
}

// Stores the view's position without looking for duplicates. Callers should select a view once, as
// a position held twice would be counted twice in the cost. Deselecting the last item ends the
// selection mode.
void InventoryManager::Select(Slot& view, bool select) {
    view.SelectMark(select);
    if (select) {
        selectInvenID.push_back(view.id);
    } else {
        std::erase(selectInvenID, view.id);
        if (selectInvenID.empty()) SwitchMultieSelect(false);
    }
}

void InventoryManager::CancelMultieSelect() {
    // Goes through all views, not just the visible ones, because items may have been selected
    // under another tab.
    for (const auto& view : slots) {
        if (!view) continue;
        view->StopPress();
        view->SelectMark(false);
    }
    selectInvenID.clear();
    SwitchMultieSelect(false);
}

void InventoryManager::CantMultipleSelect() {
    PlaySound(Global::WarningSFXId);
    ShowNotice(cantSelectNotice);
}

void InventoryManager::ShowNotice(const engine::ObjectHandle& notice) {
    SetActive(notice, true);
    noticeLeft_ = L::kNoticeSeconds;
}

// Notices fade from view on their own after a moment.
void InventoryManager::Update() {
    // Zero or less means no notice is showing. When the time runs out both notices are hidden,
    // whichever was shown.
    if (noticeLeft_ <= 0.0f) return;
    noticeLeft_ -= engine::Time::deltaTime;
    if (noticeLeft_ > 0.0f) return;
    SetActive(bestItemNotice, false);
    SetActive(cantSelectNotice, false);
}

int InventoryManager::CalculateAddEnhanceStone(const EquipStat& eq) { return R::DismantleStones(eq); }

void InventoryManager::SellPopup() { CheckWindowFor(kSell); }

void InventoryManager::DismantlePopup() { CheckWindowFor(kDismantle); }

// Fills the check window and remembers type, title, text and payout for the steps that follow.
// Nothing is removed yet; RemoveSelected later pays out the `sumCost` worked out here, so the
// selection must not change in between.
void InventoryManager::CheckWindowFor(int type) {
    const bool selling = type == kSell;
    if (selectInvenID.empty()) {
        PlaySound(Global::WarningSFXId);
        if (alert) alert->Alert(std::string(L::kNoticeTitle), std::string(selling ? L::kSellHint : L::kDismantleHint),
                                nullptr, false);
        return;
    }
    BoxManager* box = BoxManager::Instance();
    if (!box) return;
    checkType_ = type;
    if (checkWindowTitle) checkWindowTitle->text = selling ? L::kSellWindowTitle : L::kDismantleWindowTitle;
    if (checkCostCaption) checkCostCaption->text = selling ? L::kSellCaption : L::kDismantleCaption;
    checktitle = selling ? L::kSellTitle : L::kDismantleTitle;
    if (checkCostIcon) checkCostIcon->sprite = selling ? L::kCoinIcon : L::kStoneIcon;
    SetActive(checkWindow, true);
    SetActive(moreSelectedText, selectInvenID.size() > kPreviewCount);
    sumCost = 0;
    // Summed in 64 bits and cut to the int range afterwards: three items at 1,000,000,000 would
    // overflow an int, but end up as 2,147,483,647.
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < selectInvenID.size(); ++i) {
        const auto item = box->GetItemWithInvenID(selectInvenID[i]);
        if (!item) continue;
        sum += selling ? item->Cost : CalculateAddEnhanceStone(*item);
        if (i < previewSlots.size() && previewSlots[i]) {
            previewSlots[i]->gameObject()->SetActive(true);
            previewSlots[i]->EquipInit(&*item);
        }
    }
    // Hides previews left over from a larger selection.
    for (std::size_t i = selectInvenID.size(); i < previewSlots.size(); ++i) {
        if (previewSlots[i]) previewSlots[i]->gameObject()->SetActive(false);
    }
    sumCost = static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
    if (checkCostText) checkCostText->text = engine::CsFormat("+ {0}", sumCost);
    checkdetail = engine::CsFormat(selling ? L::kSellManyText : L::kDismantleManyText, selectInvenID.size());
    if (checkDescription) checkDescription->text = checkdetail;
}

void InventoryManager::ConfirmCheckWindow() { CheckPopup(checkType_); }

void InventoryManager::CheckPopup(int type) {
    if (!alert) return;
    // Starts the warnings from the beginning for each question, so an answer given for an earlier
    // selection does not count for this one.
    checkUpgradeEquip = false;
    checkHighestEquip = false;
    upgradeEquipChecker = 0;
    highLevelEquipChecker = 0;
    const bool selling = type == kSell;
    ResetEventButton(*alert);
    alert->EventAlert(std::string(selling ? L::kCoinIcon : L::kStoneIcon), checktitle, checkdetail,
                      std::string(selling ? L::kSellCaption : L::kDismantleCaption),
                      engine::CsFormat("+ {0}", sumCost));
    alert->eventButton->onClick.AddListener([this, type] { CheckUpgradeEquip(type); });
}

// Runs at every press of the same button and moves one step on. With an enhanced and a high grade
// item selected, the first press shows the enhanced warning, the second the high grade warning and
// the third removes the items. Without such items the first press removes them.
void InventoryManager::CheckUpgradeEquip(int type) {
    BoxManager* box = BoxManager::Instance();
    if (!box || !alert) return;
    const bool selling = type == kSell;
    // Both flags are false only at the first press, so later presses do not count the items again.
    if (!checkUpgradeEquip && !checkHighestEquip) {
        for (const int position : selectInvenID) {
            const auto item = box->GetItemWithInvenID(position);
            if (!item) continue;
            upgradeEquipChecker += R::IsEnhanced(*item) ? 1 : 0;
            highLevelEquipChecker += R::IsHighGrade(*item) ? 1 : 0;
        }
    }
    if (!checkUpgradeEquip) {
        // Set before the warning is shown, so the next press passes this step.
        checkUpgradeEquip = true;
        if (upgradeEquipChecker > 0) {
            PlaySound(Global::WarningSFXId);
            alert->alertText->text = selling ? L::kSellEnhancedWarning : L::kDismantleEnhancedWarning;
            return;
        }
    }
    if (!checkHighestEquip) {
        checkHighestEquip = true;
        if (highLevelEquipChecker > 0) {
            PlaySound(Global::WarningSFXId);
            alert->alertText->text = selling ? L::kSellHighGradeWarning : L::kDismantleHighGradeWarning;
            return;
        }
    }
    RemoveSelected(type);
}

// Removes at once, without the questions, and pays the `sumCost` that was last set.
void InventoryManager::Sell() { RemoveSelected(kSell); }

void InventoryManager::Dismantle() { RemoveSelected(kDismantle); }

// The payout, the quest count and the removal are kept together or not at all.
void InventoryManager::RemoveSelected(int type) {
    BoxManager* box = BoxManager::Instance();
    if (!box || selectInvenID.empty()) return;
    const bool selling = type == kSell;
    // Taken now, because SortInventory clears the selection.
    const int count = static_cast<int>(selectInvenID.size());
    bool kept = false;
    {
        engine::Transaction transaction(box->Db());
        QuestCounter::countQuest(selling ? 11 : 12, count);
        if (selling) {
            GoodsManager::SetCoin(sumCost);
        } else {
            GoodsManager::SetEnhanceStone(sumCost);
        }
        SortInventory();
        kept = transaction.Commit();
    }
    // Called with zero amounts after the transaction has closed, whether or not it was kept.
    GoodsManager::SetCoin(0);
    GoodsManager::SetEnhanceStone(0);
    if (!kept) {
        // SortInventory has already rearranged the views, so they are read back before the player
        // is told.
        ResetFromSave();
        if (alert) CloseAnswered(*alert);
        PlaySound(Global::WarningSFXId);
        return;
    }
    if (!selling) {
        if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->DismantleItem();
    }
    PlaySound(kRemoveSfx);
    if (alert) {
        // The same alert now reports the result, so its button must lose the removal action first.
        ResetEventButton(*alert);
        alert->Alert(std::string(selling ? L::kSoldTitle : L::kDismantledTitle),
                     std::string(selling ? L::kSoldText : L::kDismantledText), checkWindow.get(), false);
    }
}

// Empties the slot without returning the item to the list, which is the difference from UnEquip.
void InventoryManager::RemoveWorn(int eslot) {
    if (eslot < 0 || eslot >= R::kEquipSlotCount) return;
    const auto index = static_cast<std::size_t>(eslot);
    equips[index] = EmptySlot(eslot);
    if (Slot* view = equipSlot[index].get()) view->EquipInit(nullptr);
    if (EqiupManager* figure = Figure()) figure->UnEquip(eslot);
    CalculateStat();
    MoreBetterItem();
}

// Reads one item again from the save after it changed there. A row that no longer exists leaves
// the view as it is. The hero's stats are not recalculated here, so a changed worn item also needs
// CalculateStat.
void InventoryManager::RefreshView(int position, bool equipSlotView) {
    BoxManager* box = BoxManager::Instance();
    Slot* view = ViewOf(position, equipSlotView);
    if (!box || !view) return;
    if (equipSlotView) {
        if (const auto stored = box->GetEquipwithSlot(position)) {
            equips[static_cast<std::size_t>(position)] = *stored;
            view->EquipInit(&*stored);
        }
    } else if (const auto stored = box->GetItemWithInvenID(position)) {
        view->SlotChange(position, *stored);
    }
    // Checks the whole list, since a changed worn item can alter the mark of every item compared
    // with it.
    MoreBetterItem();
}
