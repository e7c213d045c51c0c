#include "app/BattleAutopilot.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/BattleSettings.h"
#include "battle/GameSceneManager.h"
#include "battle/JoyStickController.h"
#include "battle/PlayerController.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/PlatformInput.h"

namespace {

constexpr float kWanderTurnRate = 0.35f;

bool Showing(const engine::ObjectHandle& panel) { return panel && panel->activeInHierarchy(); }

}  // namespace

engine::Vec2 BattleAutopilot::Steer(engine::Vec2 hero, std::span<const engine::Vec2> enemies,
                                    std::optional<engine::Vec2> gem, engine::Vec2 drift) {
    engine::Vec2 away;
    int crowd = 0;
    bool touching = false;
    std::optional<engine::Vec2> nearest;
    for (const engine::Vec2 enemy : enemies) {
        const engine::Vec2 offset = hero - enemy;
        const float sqr = std::max(offset.sqrMagnitude(), 1e-4f);
        if (!nearest || sqr < (hero - *nearest).sqrMagnitude()) nearest = enemy;
        if (sqr > kCrowdRadius * kCrowdRadius) continue;
        away += offset / sqr;
        ++crowd;
        touching = touching || sqr < kContactRadius * kContactRadius;
    }
    if ((crowd >= kCrowdSize || touching) && away.sqrMagnitude() > 0.0f) return away.normalized();
    if (gem && (*gem - hero).sqrMagnitude() <= kGemRadius * kGemRadius) return (*gem - hero).normalized();
    if (nearest) {
        const engine::Vec2 toward = *nearest - hero;
        if (toward.sqrMagnitude() <= kStrikeDistance * kStrikeDistance) return {};
        if (toward.sqrMagnitude() <= kHuntRadius * kHuntRadius) return toward.normalized();
    }
    return drift.sqrMagnitude() > 1e-8f ? drift.normalized() : engine::Vec2{};
}

void BattleAutopilot::Update() {
    if (!input) return;
    AnswerPanels();
    GameSceneManager* manager = GameSceneManager::Instance();
    if (!manager->stick || !GameSceneManager::player) return;
    wanderAngle_ += engine::Time::deltaTime * kWanderTurnRate;
    input->InjectStick(manager->isPause ? engine::Vec2{} : Direction());
}

// The stick must not stay pushed into the next scene.
void BattleAutopilot::OnDisable() {
    if (input) input->InjectStick({});
}

// Each panel has one button, which the focus lands on; Enter presses it.
void BattleAutopilot::AnswerPanels() {
    const GameSceneManager* manager = GameSceneManager::Instance();
    const engine::ObjectHandle panels[] = {manager->newItemPopup, manager->lootBox,
                                           manager->gameOver ? manager->gameOver->gameObject() : nullptr};
    engine::GameObject* showing = nullptr;
    for (const engine::ObjectHandle& panel : panels) {
        if (Showing(panel)) showing = panel.get();
    }
    if (!showing) {
        answered_.reset();
        return;
    }
    if (answered_.get() == showing) return;
    answered_ = showing;
    input->InjectKey("Return");
}

// The enemies of the hero's detection ring and the nearest pick-up around it.
engine::Vec2 BattleAutopilot::Direction() const {
    GameSceneManager* manager = GameSceneManager::Instance();
    const engine::Vec2 hero = GameSceneManager::player->transform()->position();
    std::vector<engine::Vec2> enemies;
    for (const engine::ObjectHandle& enemy : manager->EnemyPos()) {
        if (enemy) enemies.push_back(enemy->transform().position());
    }
    std::optional<engine::Vec2> nearestGem;
    float nearest = 0.0f;
    for (const engine::Collider2D* pickup :
         engine::Physics2D::OverlapCircleAll(hero, kGemRadius, 1 << battle_settings::Layer::kPickup)) {
        const engine::Vec2 at = pickup->transform()->position();
        const float sqr = (at - hero).sqrMagnitude();
        if (!nearestGem || sqr < nearest) {
            nearestGem = at;
            nearest = sqr;
        }
    }
    const engine::Vec2 drift{std::cos(wanderAngle_) * kWander, std::sin(wanderAngle_) * kWander};
    return Steer(hero, enemies, nearestGem, drift);
}
