#pragma once
// The item popup: the item's picture, grade, level and stats against what is worn;
// equipping and unequipping (with the hand and ring choosers), enhancement (one attempt
// or automatically up to a target level) and selling or dismantling the one item.
//
// An enhancement attempt is decided when it is paid for: the costs, the new level and
// the new stats are stored in one transaction, and the attempt's routine then shows
// what happened (light, shake, sound, the new "+N").
#include <optional>
#include <string>
#include <vector>

#include "core/records/EquipStat.h"
#include "core/records/UpgradeCost.h"
#include "engine/core/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "equipment/EquipRules.h"

class AlertPopup;
class InventoryManager;

class InventoryPopup : public engine::Behaviour {
public:
    enum WindowIndex { kInfo = 0, kUpgrade = 1, kConfirm = 2, kSellWindow = 3, kSucceed = 4 };

    EquipStat equip;
    int id = 0;
    bool isEquipslot = false;
    int upgradeCoinCost = 0, upgradeEnhaCost = 0, upgradeHolyWaterCost = 0, upgradeFairyCost = 0;
    float upgradeProb = 0.0f, leveldownProb = 0.0f;
    int upgradeAmount = 1;
    std::vector<int> upgradeStat;
    int openWindowIndex = kInfo;
    bool isUpgrading = false;
    bool checkAutoupgradeAlert = false;
    bool oneMoreCheckStopAutoUpgrade = false;
    bool upgradeComplete = true;
    int sumCost = 0;
    bool checkUpgradeEquip = false;
    bool highLevelEquipChecker = false;

    // Editor-set references.
    engine::Ref<InventoryManager> inven;
    engine::Ref<AlertPopup> alert;
    engine::Ref<engine::RectTransform> window;
    engine::Ref<engine::RectTransform> pictureBlock;
    engine::Ref<engine::RectTransform> textBlock;
    engine::Ref<engine::RectTransform> pictureHolder;  // what the shake and the pop move
    std::vector<engine::Ref<engine::Image>> pictures;
    engine::Ref<engine::Image> frame;
    engine::Ref<engine::Image> light;
    engine::Ref<engine::Image> sparkle;
    engine::Ref<engine::Image> crack;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> gradeText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> infoNames;
    engine::Ref<engine::Text> infoValues;
    engine::Ref<engine::Text> infoChanges;
    engine::ObjectHandle infoColumn;     // the comparison
    engine::ObjectHandle normalButtons;  // equip, enhance, sell, dismantle
    engine::Ref<engine::Text> equipButtonLabel;
    engine::ObjectHandle infoWindow;
    engine::ObjectHandle handChooser;
    engine::ObjectHandle ringChooser;
    engine::Ref<engine::Button> backButton;
    // Enhancement.
    engine::ObjectHandle upgradeInfo;
    engine::Ref<engine::Text> levelLine;
    engine::Ref<engine::Text> previewNames;
    engine::Ref<engine::Text> previewValues;
    engine::Ref<engine::Text> coinCostText, stoneCostText, holyCostText, fairyCostText;
    engine::Ref<engine::Toggle> holyToggle, fairyToggle;
    engine::Ref<engine::Button> enhanceButton;
    engine::Ref<engine::Text> enhanceLabel;
    engine::Ref<engine::Button> autoButton;
    engine::Ref<engine::Text> chanceText, downChanceText;
    engine::ObjectHandle targetWindow;
    engine::Ref<engine::Slider> targetSlider;
    engine::Ref<engine::Text> targetText;
    engine::ObjectHandle stopButton;
    engine::ObjectHandle successWindow;
    engine::ObjectHandle failureText;
    // Selling and dismantling of this item.
    engine::ObjectHandle sellInfo;
    engine::Ref<engine::Text> actionCaption;
    engine::Ref<engine::Image> costIcon;
    engine::Ref<engine::Text> costText;
    engine::Ref<engine::Text> descriptionText;
    engine::ObjectHandle okButton;

    // Equip part.
    void ShowInvenPopup(const EquipStat& item, bool equipSlot);
    void Equip();
    void Equip(int slot);
    void ReturnPopup();
    void ChangeItemInfo(bool upgrade);

    // Enhancement.
    void Upgrade();
    void ToggleFairyDust(bool isOn);
    void TryUpgrade();
    void AutoUpgrade();
    void ControllUpgradeSlider(int value);
    void SetTargetLevelText();
    void TryAutoUpgrade();
    void StopAutoUpgrade();
    void CancelStopUpgrade();
    void CancelUpgrade();
    void CancelSucceedUpgrade();
    void ResizePopupWindow(bool upgrading);
    void InfoGoods(int index);
    void Close(bool init);

    // Selling and dismantling.
    void Sell();
    void DismantlePopup();
    void CheckPopup();
    void CheckSellUpgradeEquip();
    void CheckDismantleUpgradeEquip();
    void ResultSell();
    void ResultDismantle();
    int CalculateAddEnhanceStone() const;
    void CancelSell();

    // What one attempt decided; exposed for the tests of the rules behind it.
    struct Attempt {
        bool success = false;
        bool dropped = false;
        int newLevel = 1;
    };
    static Attempt Decide(int level, int amount, float prob, float dropProb, bool holyWater);
    // The attempt's price at the item's level and grade.
    static int CoinCost(const UpgradeCost& cost, int grade);

private:
    engine::Routine UpgradeEffect(Attempt attempt);
    engine::Routine StartAutoUpgradeLoop();
    engine::Routine Shake();
    bool Pay(const Attempt& attempt);
    void WriteLevel(int level);
    void ReloadItem();
    void ShowLevel();
    void SetButtonsShown(bool shown);
    void OpenSellWindow(bool selling);
    void CheckRemoval(bool selling);
    void CarryOut(bool selling);
    void EndAutoUpgrade(const std::string& title, const std::string& text);
    void ShowNormal();
    void EquipInto(int slot);
    engine::Routine FadeOut(engine::Ref<engine::Image> image, float seconds);
    std::string CompareLine(int stat, float value, int targetSlot, bool evade) const;

    engine::RoutineHandle auto_;
    engine::RoutineHandle shake_;
    bool refused_ = false;
    bool selling_ = true;
    int attackSpeedTarget_ = 0;
};
