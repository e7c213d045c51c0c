/*
 * Launches a fan of swords once the dial is full, and refills the dial after they are gone. Init
 * places the swords at the aura, empties the dial and starts FlyIn, which moves them to their
 * slots and then calls StartAttack on each. The shared state is quantityCheck: Init sets it to the
 * number launched, each sword takes one off when it finishes, and Update leaves the dial empty
 * until it reaches zero.
 */
#include "skills/AuraSword.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleMath.h"
#include "battle/GameSceneManager.h"
#include "core/QuestCounter.h"
#include "core/SoundManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "skills/AuraSwordChild.h"

namespace {

constexpr float kPi = 3.141593f;
constexpr float kArcRadius = 30.0f;
constexpr float kFlyInX = 90.0f;
constexpr float kFlyInY = 300.0f;

bool Paused() { return GameSceneManager::Instance()->isPause; }

}  // namespace

void AuraSword::TestButton(int quantity) { Init(quantity); }

void AuraSword::Init(int quantity) {
    if (!IsReady()) return;
    const int n = std::clamp(quantity, 1, static_cast<int>(child.size()));
    // Quest step and layout depend on a change of quantity: launching 3 swords twice in a row
    // counts once and reuses the stored layout.
    if (quantity != lastQuantity) {
        QuestCounter::countQuest(kQuestIndex, 1);
        lastQuantity = quantity;
        LayOut(n);
    }
    quantityCheck = n;
    const engine::Vec2 at = transform()->position();
    for (int i = 0; i < n; ++i) {
        engine::GameObject* sword = childTr[static_cast<size_t>(i)].get();
        if (!sword) continue;
        sword->transform().SetPosition(at);
        sword->transform().SetRotation(0.0f);
        sword->SetActive(true);
    }
    castTime = 0.0f;
    ShowDial();
    if (launchSound >= 0) SoundManager::Instance()->PlaySFX(launchSound);
    StartRoutine(FlyIn(n));
}

// An arc of home slots over the aura; the swords fan out from above it.
void AuraSword::LayOut(int n) {
    SpawnPos.assign(static_cast<size_t>(n), {});
    InitRot.assign(static_cast<size_t>(n), 0.0f);
    // Integer division: for n = 3, a is 0 and fan is 60, giving rotations -60, 0 and 60; for n =
    // 4, a is -22 (cut from -22.5), giving -67, -22, 23 and 68.
    const int a = (270 - 90 * n) / n;
    const int fan = 180 / n;
    for (int i = 0; i < n; ++i) {
        const float turn = (static_cast<float>(i) + 0.5f) * kPi / static_cast<float>(n);
        if (engine::GameObject* slot = InitPos[static_cast<size_t>(i)].get()) {
            slot->transform().localPosition = engine::Vec2{std::cos(turn), std::sin(turn)} * kArcRadius;
        }
        InitRot[static_cast<size_t>(i)] = static_cast<float>(a - fan + fan * i);
        // A single sword starts centred, which also keeps n - 1 from being a zero divisor; three
        // start at 90, 0 and -90.
        const float x = n >= 2 ? kFlyInX - static_cast<float>((180 / (n - 1)) * i) : 0.0f;
        SpawnPos[static_cast<size_t>(i)] = {x, kFlyInY};
    }
}

// The fly-in starts above the aura (the offsets are taken from the aura, not the world's origin).
engine::Routine AuraSword::FlyIn(int n) {
    moveTime = 0.0f;
    while (moveTime < kFlyInEnd) {
        if (!Paused()) {
            moveTime = std::min(moveTime + engine::Time::deltaTime * kFlyInRate, kFlyInEnd);
            // Progress runs to 1.2 but the blend stops at 1, so the swords arrive after a third of
            // a second and hold their slots until 0.4 s.
            const float t = BattleMath::Clamp01(moveTime);
            const engine::Vec2 at = transform()->position();
            for (int i = 0; i < n; ++i) {
                engine::GameObject* sword = childTr[static_cast<size_t>(i)].get();
                const engine::GameObject* slot = InitPos[static_cast<size_t>(i)].get();
                if (!sword || !slot) continue;
                const engine::Vec2 start = at + SpawnPos[static_cast<size_t>(i)];
                sword->transform().SetPosition(engine::Vec2::Lerp(start, slot->transform().position(), t));
                sword->transform().SetRotation(InitRot[static_cast<size_t>(i)] * t);
            }
        }
        co_await engine::NextFrame{};
    }
    // Must follow the flight: StartAttack takes the sword's rotation at that moment as its resting
    // one.
    for (int i = 0; i < n; ++i) {
        if (AuraSwordChild* sword = child[static_cast<size_t>(i)].get()) sword->StartAttack();
    }
}

void AuraSword::Update() {
    if (Paused() || quantityCheck > 0 || castTime >= 1.0f) return;
    castTime = std::min(castTime + engine::Time::deltaTime / coolDown, 1.0f);
    ShowDial();
}

void AuraSword::ShowDial() {
    if (skillButton) skillButton->fillAmount = castTime;
}
