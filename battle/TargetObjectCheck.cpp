/*
 * Tracks tagged enemies through trigger enter and exit, and picks the nearest in a scan that runs
 * every frame. AddEnemy and RemoveEnemy change the own list and the battle context's EnemyPos
 * together, so other code can read the enemies in range there.
 */
#include "battle/TargetObjectCheck.h"

#include <algorithm>

#include "battle/BattleContext.h"
#include "engine/physics/Collider2D.h"

namespace {

bool Listed(const std::vector<engine::ObjectHandle>& list, const engine::GameObject& target) {
    return std::find(list.begin(), list.end(), &target) != list.end();
}

}  // namespace

void TargetObjectCheck::OnEnable() { StartRoutine(ScanEveryFrame()); }

void TargetObjectCheck::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other->CompareTag(enemy)) AddEnemy(*other->gameObject());
}

void TargetObjectCheck::OnTriggerExit2D(engine::Collider2D* other) {
    if (other->CompareTag(enemy)) RemoveEnemy(*other->gameObject());
}

void TargetObjectCheck::AddEnemy(engine::GameObject& target) {
    // The own list guards both lists: an enemy already in it is not published again.
    if (Listed(enemyList, target)) return;
    enemyList.emplace_back(&target);
    if (BattleContext* context = BattleContext::Current()) context->EnemyPos().emplace_back(&target);
}

void TargetObjectCheck::RemoveEnemy(engine::GameObject& target) {
    if (!Listed(enemyList, target)) return;
    // Cleared at once, so nobody aims at an enemy that has left while waiting for the next scan.
    if (nearestEnemy == &target) nearestEnemy.reset();
    std::erase(enemyList, engine::ObjectHandle(&target));
    if (BattleContext* context = BattleContext::Current()) std::erase(context->EnemyPos(), engine::ObjectHandle(&target));
}

// Enemies destroyed without leaving (a scene unload) drop out of the list first.
void TargetObjectCheck::ScanNearest() {
    // Starting from infinity lets the first enemy always win the comparison.
    closerDistSqr = std::numeric_limits<float>::infinity();
    std::erase_if(enemyList, [](const engine::ObjectHandle& entry) { return !entry; });
    if (enemyList.empty()) {
        dist = 0.0f;
        return;
    }
    enemyCount = static_cast<int>(enemyList.size());
    const engine::Vec2 origin = Origin();
    for (const engine::ObjectHandle& entry : enemyList) {
        // Squared distances order the same way as real ones and need no root.
        const float d = (entry->transform().position() - origin).sqrMagnitude();
        dist = d;
        // On a tie the enemy listed earlier stays the nearest.
        if (d < closerDistSqr) {
            closerDistSqr = d;
            nearestEnemy = entry;
        }
    }
}

engine::Routine TargetObjectCheck::ScanEveryFrame() {
    while (true) {
        ScanNearest();
        co_await engine::NextFrame{};
    }
}

engine::Vec2 TargetObjectCheck::Origin() const {
    return (tr ? tr->transform() : *transform()).position();
}
