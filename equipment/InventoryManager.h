#pragma once
// The inventory window: the item list with its filter tabs, the eight equipment slots
// of the selected hero with the hero's figure wearing them, the stats panel, auto-equip,
// the multi-selection for selling and dismantling, and the hero switch.
//
// Every change that writes rows which must agree (an item leaving the inventory for a
// slot and the slot's old item coming back, a sale with its coins and the compaction)
// runs in one save transaction; when a transaction is not kept the window re-reads
// the save, so what it shows is what is stored.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/records/EquipStat.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "equipment/AutoEquipPlan.h"

class AlertPopup;
class BoxManager;
class EqiupManager;
class InventoryPopup;
class Slot;

class InventoryManager : public engine::Behaviour {
public:
    static constexpr int kMountTab = 8;
    static constexpr int kAllTab = -1;
    static constexpr int kSell = 0;
    static constexpr int kDismantle = 1;
    static constexpr int kPreviewCount = 7;

    static InventoryManager* Instance() { return instance_.get(); }

    // Views and their maker (the window builder places a new view in the list).
    std::vector<engine::Ref<Slot>> slots;
    int slotLength = 0;
    std::function<Slot*(int index)> createSlot;
    std::array<engine::Ref<Slot>, 8> equipSlot;
    std::array<EquipStat, 8> equips;
    int length = -1;
    int switchTap = kAllTab;
    int fixedSlotIndex = 0;
    bool isMultieSelecting = false;
    std::vector<int> selectInvenID;
    std::array<std::optional<EquipStat>, 8> checkBestItem;
    int bestEquipCount = 0;
    float ATK = 0, ATKSPD = 0, DEF = 0, SPD = 0, HP = 0, EvadeProb = 0, CritProb = 0, CritDmg = 0, DecrCooldown = 0;

    // Multi-selection confirmation.
    int sumCost = 0;
    bool checkUpgradeEquip = false;
    bool checkHighestEquip = false;
    int upgradeEquipChecker = 0;
    int highLevelEquipChecker = 0;
    std::string checktitle;
    std::string checkdetail;

    // The mount list of tab 8: the pets window fills it and refreshes it through this
    // hook, which the window calls when it starts and at every opening.
    std::function<void()> refreshMounts;

    // Editor-set references.
    engine::Ref<InventoryPopup> popup;
    engine::Ref<AlertPopup> alert;
    engine::ObjectHandle itemList;
    engine::Ref<engine::ScrollRect> itemScroll;
    engine::ObjectHandle MountList;
    engine::ObjectHandle itemButtons;
    engine::ObjectHandle emptyNotice;
    engine::ObjectHandle bestItemNotice;  // "the best items are already equipped"
    engine::ObjectHandle cantSelectNotice;
    engine::ObjectHandle cancelMultiButton;
    engine::ObjectHandle testPanel;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Button> autoEquipButton;
    std::array<engine::Ref<engine::Text>, 6> statTexts;
    std::array<engine::Ref<engine::Image>, 2> handSlotIcons;
    std::array<std::array<std::string, 2>, 2> handIconsByHero;
    std::array<engine::Ref<engine::Image>, 8> tabMarks;  // the chosen tab's highlight, by tab button
    std::array<int, 8> tabIndices{};
    engine::ObjectHandle heroStand;
    std::array<engine::Ref<EqiupManager>, 2> figures;
    engine::ObjectHandle lobbyParent;
    // The several-items confirmation window.
    engine::ObjectHandle checkWindow;
    engine::Ref<engine::Text> checkWindowTitle;
    engine::Ref<engine::Text> checkCostCaption;
    engine::Ref<engine::Image> checkCostIcon;
    engine::Ref<engine::Text> checkCostText;
    engine::Ref<engine::Text> checkDescription;
    engine::ObjectHandle moreSelectedText;
    std::array<engine::Ref<Slot>, kPreviewCount> previewSlots;

    // 1 gives 0, 6 gives 5, any other value itself; also kept in fixedSlotIndex.
    int slot(int equipSlot);

    void AddItem(int slot, int id);
    void AddItem(EquipStat item);
    void Equip(int eslot, EquipStat item, bool sort, bool muteSfx, bool skipUnEquip);
    void UnEquip(int eslot, bool startEquip, bool muteSfx);
    void CalculateStat();
    void UpdateStatInfo();
    void MoreBetterItem();
    void SortInventory();
    void SwitchTap(int index);
    void AutoEquip();
    void StartAutoEquip();
    void StartEquipParts();
    void SwitchChar();
    void Close();
    void AddTestItem();
    void InfoEnhanceStone();

    // Multi-selection.
    void SwitchMultieSelect(bool switching);
    void CancelMultieSelect();
    void CantMultipleSelect();
    void Select(Slot& view, bool select);
    void SellPopup();
    void DismantlePopup();
    void CheckPopup(int type);
    void CheckUpgradeEquip(int type);
    void Sell();
    void Dismantle();
    // The several-items window's button: the confirmation of the kind it was opened for.
    void ConfirmCheckWindow();
    static int CalculateAddEnhanceStone(const EquipStat& eq);

    // A worn item leaves its slot for good (sold or dismantled from its popup).
    void RemoveWorn(int eslot);
    // Everything the window shows, read again from the save (after a change was not kept).
    void ResetFromSave();
    // The item view of an inventory position, or of an equipment slot.
    Slot* ViewOf(int position, bool equipSlotView);
    // The figure of the selected hero.
    EqiupManager* Figure() const;
    // Re-reads a stored item into its view after its level or stats changed.
    void RefreshView(int position, bool equipSlotView);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OpenWindow();
    void BindAllViews(const std::vector<EquipStat>& items);
    void RefreshStoredStats(const std::vector<EquipStat>& items);
    void EnsureViews(int count);
    void BindEquipSlots();
    void SetHandIcons();
    void ShowCount(int count);
    void ApplyFilter();
    bool Shows(const EquipStat& item) const;
    void Dress(EqiupManager& figure, int eslot, const EquipStat& item);
    void CheckWindowFor(int type);
    void RemoveSelected(int type);
    void FinishCompaction(int oldCount, int newCount);
    AutoEquipPlan::Candidates ReadCandidates(BoxManager& box) const;
    void ApplyPlan(const AutoEquipPlan& plan);
    void PlaceFigure();
    float RiddenMountSpeed(BoxManager& box) const;
    int StoredCount() const;

    void ShowNotice(const engine::ObjectHandle& notice);

    bool started_ = false;
    float noticeLeft_ = 0.0f;
    int checkType_ = kSell;
    inline static engine::Ref<InventoryManager> instance_;
};
