#pragma once
// One aura sword: after the fly-in it settles on its home slot, then dashes through
// the enemies in the hero's detection ring; each dash that hits costs one of its five
// counts, however many enemies it cuts. Without a target it goes back to its slot.
// It reports its end to its AuraSword and switches itself off.
#include <string>

#include "engine/math/Vec2.h"
#include "engine/scene/GameObject.h"

namespace engine {
class Collider2D;
}  // namespace engine

class AuraSword;
class EnemyController;
class TargetObjectCheck;

class AuraSwordChild : public engine::Behaviour {
public:
    static constexpr float kReadyRate = 3.0f;
    static constexpr float kReadyPause = 0.3f;
    static constexpr float kDashRate = 7.0f;
    static constexpr float kReturnRate = 10.0f;
    static constexpr float kReturnEnd = 1.2f;

    engine::Ref<AuraSword> parent;
    int Id = 0;
    engine::Ref<engine::Collider2D> capCol;
    engine::Ref<TargetObjectCheck> targetChecker;
    engine::ObjectHandle homeSlot;
    float damage = 0.0f;
    int attackCount = 5;
    int startCount = 5;
    float damageShare = 1.2f;
    float dashLength = 500.0f;
    int dashSound = 40;
    engine::Ref<EnemyController> targetEnemy;
    engine::Ref<EnemyController> lastEnemy;
    engine::ObjectHandle targetPos;
    float angle = 0.0f;
    float moveTime = 0.0f;
    bool isAttack = false;
    bool isMoving = false;
    bool isReturn = false;
    engine::Vec2 setPosition;
    engine::Vec2 setTargetPos;
    float defaultRot = 0.0f;
    std::string enemyId = "Enemy";

    void StartAttack();
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    engine::Routine Attack();
    engine::Routine Ready();
    engine::Routine Dash();
    engine::Routine Return();
    void ChooseTarget();
    engine::Vec2 Home() const;
    void SetCollider(bool on);
};
