#pragma once
// The summon window: the equipment and egg cards with their summon levels, the buy
// buttons, the chance pages and the tutorial's free draw. The draw itself and its
// result are the DrawBox's.
#include <array>

#include "core/AlertPopup.h"
#include "core/TabWindow.h"
#include "engine/core/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "summons/SummonPurchase.h"

class DrawBox;

class SummonPopup : public engine::Behaviour {
public:
    static constexpr float kSaveRetrySeconds = 0.02f;

    int equipLevel = 0;
    int equipExp = -1;  // -1: the first refresh always draws
    int eggLevel = 0;
    int eggExp = -1;
    engine::Ref<engine::Slider> equipSlider;
    engine::Ref<engine::Slider> eggSlider;
    engine::Ref<engine::Text> equipLevelText;
    engine::Ref<engine::Text> equipExpText;
    engine::Ref<engine::Text> eggLevelText;
    engine::Ref<engine::Text> eggExpText;
    bool checkInventory = false;

    // The chance pages: two pages that swap roles while scrolling.
    engine::ObjectHandle chancePanel;
    std::array<engine::Ref<engine::RectTransform>, 2> pages;
    std::array<engine::Ref<engine::Text>, 2> pageLevels;
    std::array<engine::Ref<engine::Text>, 2> pageValues;
    int curindex = 0;
    int nextindex = 1;
    int curPage = 1;
    bool isScrolling = false;

    engine::ObjectHandle window;  // the part that shows; the draw box lies inside it
    engine::ObjectHandle tutorialButton;
    engine::Ref<DrawBox> drawBox;
    engine::Ref<AlertPopup> alertPopup;
    // The shop, opened at its jewel tab from the jewel shortage alert; none closes the alert.
    engine::Ref<TabWindow> shopWindow;

    void Start() override;
    void OnEnable() override;

    // The buy buttons; quantity is the price, 10 or 100.
    void SummonEquip(int quantity);
    void SummonEgg(int quantity);
    void LevelupEquip();
    void LevelupEgg();
    void ShowEquipSummonInfo();
    void ShowPetSummonInfo();
    void ScrollPage(int page);
    void SummonInfoDetail(int level, int page);
    void TutoButton();
    void PetInfo();
    // True when an equipment draw may go on; otherwise the refusal or the warning shows.
    bool InvenCheck();

    // Shared with the draw box's draw-again buttons.
    bool HasJewels(int price);
    void WarnNearlyFull(int count);
    // Takes the payment with the draw in one transaction and reports the spend.
    bool Pay(SummonKind kind, int price, SummonCost payment);

    void Close();

private:
    engine::Routine RefreshWhenSaveIsReady();
    engine::Routine SlidePages(int page);
    void ShowLevel(SummonKind kind, int& shownLevel, int& shownExp, engine::Slider& slider, engine::Text& levelText,
                   engine::Text& expText);
    void ShowChancePages(SummonKind kind);
    void ShowTutorialButton();
    void Notice(std::string_view text);

    SummonKind pageKind_ = SummonKind::Equip;
    engine::RoutineHandle scrollCo_;
};
