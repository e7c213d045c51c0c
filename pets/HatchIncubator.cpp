/*
 * Runs one incubator through empty, hatching and ready, with progress deciding what a press does.
 * The save holds the lasting state: OnEnable rebuilds the display from the stored record, and
 * PutOnEgg, CompleteTimer and CompleteHatch write through a Hatchery before they change the
 * display. HatchingTimer counts down and ends in CompleteTimer, which the direct button also
 * reaches through ViewAds. CompleteHatch then shows the pet and returns the incubator to empty.
 */
#include "pets/HatchIncubator.h"

#include <algorithm>
#include <cmath>

#include "core/AnalyticsManager.h"
#include "core/BoxManager.h"
#include "core/DBManager.h"
#include "core/Global.h"
#include "core/SoundManager.h"
#include "core/SpritesList.h"
#include "core/Utility.h"
#include "engine/core/Time.h"
#include "engine/time/Clock.h"
#include "pets/EggInvenManager.h"
#include "pets/Hatchery.h"
#include "pets/PetInvenPopup.h"
#include "pets/PetSettings.h"
#include "pets/PetStatLine.h"
#include "summons/SummonSettings.h"

namespace P = pet_settings;

namespace {

// A Hatchery only holds two references, so one is made for each call; both managers must already
// exist.
Hatchery Store() { return Hatchery(*BoxManager::Instance(), *DBManager::Instance()); }

void PlaySound(int id) { SoundManager::Instance()->PlaySFX(id); }

void SetActive(const engine::ObjectHandle& object, bool active) {
    if (object) object->SetActive(active);
}

std::string TwoDigits(std::int64_t value) { return value < 10 ? "0" + std::to_string(value) : std::to_string(value); }

}  // namespace

std::string HatchIncubator::SetTimer(engine::TimeSpan ts) {
    // A negative span is held at zero. 125 seconds give 02:05, and 3700 seconds give 61:40, as
    // minutes are not carried into hours.
    const std::int64_t seconds = std::max<std::int64_t>(ts.TotalSeconds(), 0);
    return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

void HatchIncubator::OnEnable() {
    const auto stored = Store().Read(index);
    if (!stored || stored->PutOn != 1) {
        ShowEmpty();
        return;
    }
    ShowEgg(stored->Grade);
    // An egg that became ready in the meantime also takes this path: the timer's first check finds
    // the moment passed and completes at once.
    StartTimer();
}

void HatchIncubator::Update() {
    if (progress == kEmpty || !eggImage) return;
    rockTime_ += engine::Time::deltaTime * (progress == kReady ? P::kReadyRockSpeed : P::kRockSpeed);
    // The sine keeps the tilt between minus and plus kRockDegrees; a ready egg differs only in how
    // fast rockTime_ grows.
    eggImage->transform()->localRotation = std::sin(rockTime_) * P::kRockDegrees;
}

void HatchIncubator::ShowEgg(int grade) {
    grade_ = std::clamp(grade, 0, P::kGradeCount - 1);
    eggImage->sprite = SpritesList::Instance()->EggSprites[static_cast<std::size_t>(grade_)];
    eggImage->gameObject()->SetActive(true);
}

void HatchIncubator::ShowEmpty() {
    progress = kEmpty;
    eggImage->gameObject()->SetActive(false);
    eggImage->transform()->localRotation = 0.0f;
    buttonImage->sprite = P::kButtonSprites[0];
    buttonText->text = std::string(P::kChooseEgg);
    SetActive(timeHolder, false);
    SetActive(inUse, false);
    SetActive(readyGlow, false);
}

void HatchIncubator::StartTimer() {
    // Without this, a timer still running would count beside the new one.
    StopRoutine(timerCo_);
    timerCo_ = StartRoutine(HatchingTimer());
}

void HatchIncubator::Clicked() {
    PlaySound(Global::SelectSFXId);
    if (progress == kEmpty) {
        eggInven->LoadEgg(this);
    } else if (progress == kHatching) {
        // Each press here adds a listener, so the earlier ones are cleared or they would run too.
        directButton->onClick.RemoveAllListeners();
        directButton->onClick.AddListener([this] { ViewAds(); });
        SetActive(Info, true);
    } else {
        CompleteHatch();
    }
}

bool HatchIncubator::PutOnEgg(int grade) {
    const auto ready = Store().PutOnEgg(index, grade, engine::Clock::Now());
    if (!ready) return false;
    PlaySound(P::kPutOnSound);
    Global::IncubatorTime[static_cast<std::size_t>(index)] = *ready;
    ShowEgg(grade);
    StartTimer();
    return true;
}

// Waits for the stored ready moment: a clock set back only makes the wait longer.
engine::Routine HatchIncubator::HatchingTimer() {
    progress = kHatching;
    buttonImage->sprite = P::kButtonSprites[0];
    buttonText->text = std::string(P::kCompleteNow);
    SetActive(inUse, true);
    SetActive(readyGlow, false);
    SetActive(timeHolder, true);
    const auto stored = Store().Read(index);
    if (!stored) co_return;
    Global::IncubatorTime[static_cast<std::size_t>(index)] = stored->Time;
    // Read once, so a later change of the stored time does not reach this running loop.
    const engine::DateTime ready = Hatchery::ReadyMoment(*stored);
    while (true) {
        const engine::DateTime now = engine::Clock::Now();
        if (ready <= now) {
            CompleteTimer();
            co_return;
        }
        timeText->text = SetTimer(ready - now);
        co_await engine::Seconds{P::kTimerStepSeconds};
    }
}

void HatchIncubator::ViewAds() {
    PlaySound(P::kCompleteSound);
    SetActive(Info, false);
    CompleteTimer();
}

void HatchIncubator::CompleteTimer() {
    AnalyticsManager::Instance()->AdsView("Hatch_egg_immediately_ad");
    const engine::DateTime now = engine::Clock::Now();
    // Storing the present moment keeps the egg ready when the window is next enabled.
    Store().CompleteNow(index, now);
    Global::IncubatorTime[static_cast<std::size_t>(index)] = now.ToString();
    timeText->text = SetTimer({});
    // When ViewAds leads here, the routine is still waiting for its old moment and would complete
    // the egg a second time.
    StopRoutine(timerCo_);
    SetActive(timeHolder, false);
    SetActive(inUse, false);
    SetActive(readyGlow, true);
    buttonImage->sprite = P::kButtonSprites[1];
    buttonText->text = std::string(P::kHatch);
    progress = kReady;
}

void HatchIncubator::CompleteHatch() {
    const int grade = grade_;
    const auto pet = Store().Hatch(index);
    // On failure progress stays ready, so the press can be repeated.
    if (!pet) return;
    AnalyticsManager::Instance()->HatchEgg();
    PlaySound(P::kHatchSound);
    buttonText->text.clear();
    SetActive(inUse, false);
    ShowResult(*pet, grade);
    ShowEmpty();
    // The pet is already stored at this point, so the list counts it.
    if (petList) petList->Refresh();
    StartRoutine(PlayBurst());
}

void HatchIncubator::ShowResult(const Pet& pet, int grade) {
    const SpritesList* sprites = SpritesList::Instance();
    const auto shownGrade = static_cast<std::size_t>(std::clamp(pet.Grade, 0, P::kGradeCount - 1));
    resultFrame->sprite = sprites->GradeRound[shownGrade];
    resultGrade->text = std::string(summon_settings::kGradeNames[shownGrade]);
    resultGrade->color = sprites->GradeColor[shownGrade];
    resultEgg->sprite = sprites->EggSprites[static_cast<std::size_t>(grade)];
    resultPet->sprite = sprites->PetSprite(pet.Idx);
    resultDetail->text = pet.Name + "\n\n" + PetStatLine::Result(pet.Stat, pet.Value);
    SetActive(drawPet, true);
}

engine::Routine HatchIncubator::PlayBurst() {
    engine::GameObject* effect = burst->gameObject();
    effect->SetActive(true);
    for (float elapsed = 0.0f; elapsed < P::kBurstSeconds; elapsed += engine::Time::deltaTime) {
        // t runs from 0 towards 1: at half time the scale is midway between 0.4 and kBurstScale,
        // and the alpha is 0.5.
        const float t = elapsed / P::kBurstSeconds;
        const float scale = 0.4f + (P::kBurstScale - 0.4f) * t;
        effect->transform().localScale = {scale, scale};
        burst->color = engine::Color::White().WithAlpha(1.0f - t);
        co_await engine::NextFrame{};
    }
    effect->SetActive(false);
}
