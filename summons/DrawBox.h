#pragma once
// The draw box: it opens with its animation and shows one result, or eleven one after
// the other, then offers to draw again. Everything it shows is already stored: a paid
// draw takes its jewels and experience in the same transaction that stores the items
// or eggs, before the box opens (SummonPurchase).
//
// Other windows ask it for draws of a fixed grade: SpecificDraw (pass rewards) and
// SpecificDrawPet. Both store at once and open the box on the result, showing the summon
// window it lies in; call them from the main thread, from any lobby window.
#include <array>
#include <vector>

#include "core/records/EquipStat.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/core/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "summons/DrawBoxSlot.h"
#include "summons/SummonPurchase.h"

class SummonPopup;

class DrawBox : public engine::Behaviour, public engine::AnimationEventReceiver {
public:
    static constexpr int kSetSize = 11;

    int DrawType = 0;  // 0 equipment, 1 eggs
    bool isSpecific = false;
    int invenCount = 0;
    int drawGrade = 0;
    int highestGrade = 0;
    EquipStat DrawEquip;
    std::vector<EquipStat> drawequips;
    std::vector<int> drawEggs;
    bool checkInventory = false;

    std::array<engine::Ref<DrawBoxSlot>, kSetSize> slots;
    engine::Ref<DrawBoxSlot> singleSlot;
    engine::ObjectHandle okButton;
    std::array<engine::ObjectHandle, 2> redrawButtons;  // single, set
    engine::ObjectHandle cover;
    engine::Ref<engine::Text> resultText;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::RectTransform> boxShaker;
    engine::Ref<engine::Image> openedBox;
    engine::Ref<SummonPopup> summonPopup;

    // A paid draw: `cost` is the price (10 a single, otherwise a set of 11) and `payment`
    // what is taken with it. False, with nothing taken, when the results could not be stored.
    bool Draw(SummonKind kind, int cost, SummonCost payment);
    // Free draws (tutorial, daily offers): no jewels, no experience. False when nothing
    // could be stored.
    bool DrawItem(int cost, bool ads);
    bool DrawEgg(int cost, bool ads);
    // The draw-again buttons: 1 a single, otherwise a set.
    void ReDrawBox(int drawtime);

    // One random item of `grade` at enhancement `level`, stored and shown.
    void SpecificDraw(int grade, int level);
    // One random accompanying pet of `grade`, stored and shown with its stat line.
    void SpecificDrawPet(int grade);

    // Called by the box animation: the end of a set's opening, the end of a single result.
    void StartDrawItems();
    void showButtons();
    void OnAnimationEvent(const engine::AnimationEvent& event) override;

    // The result lines of an item: one per stat of at least 0.1.
    static std::string ItemResultText(const EquipStat& item);

    bool isRevealing() const { return IsRunning(revealCo_); }

private:
    void Prepare(int drawType);
    void ShowWindow();
    void ShowSingle(const SummonResult& result);
    void ShowSet(SummonResult result);
    void PlayBox(int grade, bool set);
    void PlayFixedGrade(int grade);
    void ShowItemTile(DrawBoxSlot& slot, const EquipStat& item);
    void CountShownItem();
    void ShowFinalButtons();
    void MarkNewItem();
    engine::Routine RevealSet();
    engine::Routine ShakeBox();

    engine::RoutineHandle revealCo_;
    engine::RoutineHandle shakeCo_;
};
