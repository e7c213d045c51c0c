/*
 * Takes three reels from shuffled symbols to a shown outcome. The result is fixed when the reels
 * are filled; rolling only moves the strips and then sets each on the symbol already drawn. Each
 * reel rolls in its own routine, and the last to stop starts the outcome: three equal symbols lead
 * straight to the closing buttons, otherwise one reel is picked and its symbol raised. isRolling
 * stays set until the display is closed or rolled again.
 */
#include "skills/SlotMachine.h"

#include <numeric>

#include "battle/GameSceneManager.h"
#include "battle/ShakeObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "skills/SkillSettings.h"

namespace {

namespace S = skill_settings::Slots;

constexpr int kResultDraw = 2;  // the third symbol drawn is the reel's result
// The display's shake, in canvas units.
constexpr float kShakeScale = 100.0f;
constexpr float kShakeSeconds = 0.16f;

void Show(const engine::ObjectHandle& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void SlotMachine::OnEnable() {
    reelsStopped_ = 0;
    FillReels();
}

// Each reel shows the symbols in a random order, the first repeated after the last so it wraps.
void SlotMachine::FillReels() {
    const int symbols = static_cast<int>(itemSprite.size());
    for (int r = 0; r < kReels; ++r) {
        std::vector<int> order(static_cast<size_t>(symbols));
        std::iota(order.begin(), order.end(), 0);
        // Shuffles in place from the end. The bound i + 1 has to be exclusive, or the first swap
        // would reach past the last element.
        for (int i = symbols - 1; i > 0; --i) std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(engine::Random::Range(0, i + 1))]);
        Reel& reel = slots[static_cast<size_t>(r)];
        for (size_t i = 0; i < reel.displaySlot.size() && symbols > 0; ++i) {
            if (reel.displaySlot[i]) reel.displaySlot[i]->sprite = itemSprite[static_cast<size_t>(order[i % order.size()])];
        }
        // With fewer than three symbols there is no third draw, so the result falls back to index
        // 0.
        resultIndex[static_cast<size_t>(r)] = symbols > kResultDraw ? order[kResultDraw] : 0;
        if (reel.strip) reel.strip->SetAnchoredPosition({0.0f, 0.0f});
    }
}

void SlotMachine::StartRolling() {
    if (isRolling) return;
    isRolling = true;
    reelsStopped_ = 0;
    for (int r = 0; r < kReels; ++r) StartRoutine(Roll(r));
}

engine::Routine SlotMachine::Roll(int reel) {
    engine::RectTransform* strip = slots[static_cast<size_t>(reel)].strip.get();
    // The step count grows with the reel number by kStepsPerReel, which staggers the stops. A
    // missing strip skips the movement but still counts as stopped below.
    const int steps = static_cast<int>(itemSprite.size()) + S::kStepsPerReel * reel + S::kBaseSteps;
    for (int step = 0; step < steps && strip; ++step) {
        engine::Vec2 at = strip->anchoredPosition();
        at.y -= S::kStep;
        if (at.y < -S::kWrap) at.y += S::kWrap;
        strip->SetAnchoredPosition(at);
        co_await engine::Seconds{S::kStepSeconds};
    }
    // Sets the strip on the third symbol wherever the steps ended, so the picture agrees with
    // resultIndex.
    if (strip) strip->SetAnchoredPosition({0.0f, -S::kSymbolHeight * kResultDraw});
    if (shake) shake->ShakeObj(kShakeSeconds * S::kShakes / 10.0f, S::kShakeStrength * kShakeScale);
    reelsStopped_ += 1;
    if (reelsStopped_ == kReels) StartRoutine(ShowOutcome());
}

engine::Routine SlotMachine::ShowOutcome() {
    co_await engine::Seconds{0.3f};
    if (resultIndex[0] == resultIndex[1] && resultIndex[1] == resultIndex[2]) {
        if (rpRect) rpRect->transform()->localScale = {5.0f, 1.0f};
        Show(BackGround, false);
        Show(resultParticle, true);
        Show(Buttons, true);
    } else {
        Show(selectButtons, true);
    }
}

void SlotMachine::SelectItem(int reel) {
    if (reel < 0 || reel >= kReels) return;
    Show(selectButtons, false);
    if (resultImage && !itemSprite.empty()) {
        resultImage->sprite = itemSprite[static_cast<size_t>(resultIndex[static_cast<size_t>(reel)])];
        resultImage->gameObject()->SetActive(true);
    }
    StartRoutine(RaiseResult());
}

engine::Routine SlotMachine::RaiseResult() {
    co_await MoveResult({}, targetPos, 0.5f);
    co_await engine::Seconds{0.3f};
    Show(slotView, false);
    Show(BackGround, false);
    co_await MoveResult(targetPos, {}, 0.25f);
    if (rpRect) rpRect->transform()->localScale = {2.0f, 1.0f};
    Show(resultParticle, true);
    co_await engine::Seconds{0.3f};
    Show(Buttons, true);
}

engine::Routine SlotMachine::MoveResult(engine::Vec2 from, engine::Vec2 to, float seconds) {
    for (float t = 0.0f; t < seconds; t += engine::Time::deltaTime) {
        if (resultObjRect) resultObjRect->SetAnchoredPosition(engine::Vec2::Lerp(from, to, t / seconds));
        co_await engine::NextFrame{};
    }
    // The loop ends before t / seconds is sure to reach 1, so the end position is set exactly
    // here.
    if (resultObjRect) resultObjRect->SetAnchoredPosition(to);
}

// Undoes what ShowOutcome and RaiseResult switched or moved. The particle's scale is left alone,
// since both set it before showing the particle.
void SlotMachine::RestorePanels() {
    Show(BackGround, true);
    Show(slotView, true);
    Show(Buttons, false);
    Show(selectButtons, false);
    Show(resultParticle, false);
    if (resultImage) resultImage->gameObject()->SetActive(false);
    if (resultObjRect) resultObjRect->SetAnchoredPosition({});
}

void SlotMachine::ClickedOK() {
    RestorePanels();
    isRolling = false;
    gameObject()->SetActive(false);
    GameSceneManager::Instance()->Pause(false);
}

void SlotMachine::ViewAdReRoll() {
    RestorePanels();
    // Must be cleared before StartRolling, which returns at once while it is set.
    isRolling = false;
    FillReels();
    StartRolling();
}
