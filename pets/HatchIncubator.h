#pragma once
// One of the pet window's three incubators: empty, warming an egg for thirty minutes,
// ready, then hatched into a pet shown in the result window. The ready moment lives in
// the save (Hatchery), so the wait goes on while the window is closed or the game is
// not running.
#include <array>
#include <string>

#include "engine/core/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/TimeSpan.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class EggInvenManager;
class PetInvenPopup;

class HatchIncubator : public engine::Behaviour {
public:
    static constexpr int kEmpty = 0;
    static constexpr int kHatching = 1;
    static constexpr int kReady = 2;

    int index = 0;
    int progress = kEmpty;
    engine::Ref<engine::Image> eggImage;
    engine::Ref<engine::Image> buttonImage;
    engine::Ref<engine::Text> buttonText;
    engine::Ref<engine::Text> timeText;
    engine::ObjectHandle timeHolder;
    engine::ObjectHandle inUse;       // the warm glow while an egg is inside
    engine::ObjectHandle readyGlow;   // the sparkling glow once it can hatch
    engine::Ref<engine::Image> burst;  // the hatch effect
    engine::Ref<EggInvenManager> eggInven;
    engine::Ref<PetInvenPopup> petList;  // shows the new pet at once

    // The result window (drawPet).
    engine::ObjectHandle drawPet;
    engine::Ref<engine::Image> resultFrame;
    engine::Ref<engine::Image> resultEgg;
    engine::Ref<engine::Image> resultPet;
    engine::Ref<engine::Text> resultGrade;
    engine::Ref<engine::Text> resultDetail;

    // The information window of a hatching incubator and its completion button.
    engine::ObjectHandle Info;
    engine::Ref<engine::Button> directButton;

    void OnEnable() override;
    void Update() override;

    void Clicked();
    // False, with nothing changed, when the incubator is in use or no egg is left.
    bool PutOnEgg(int grade);
    void ViewAds();
    void CompleteTimer();
    void CompleteHatch();

    // "mm:ss"; a wait longer than an hour (a clock set back) counts all its minutes.
    static std::string SetTimer(engine::TimeSpan ts);

private:
    engine::Routine HatchingTimer();
    engine::Routine PlayBurst();
    void ShowEgg(int grade);
    void ShowEmpty();
    void ShowResult(const struct Pet& pet, int grade);
    void StartTimer();

    int grade_ = 0;
    float rockTime_ = 0.0f;
    engine::RoutineHandle timerCo_;
};
