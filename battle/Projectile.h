#pragma once
// The archer's arrow: fired from the "Projectile" pool by the hero's auto-attack, it
// flies at the hero's target until it hits an enemy or leaves the hero's reach.
#include <string>

#include "engine/math/Vec2.h"
#include "engine/scene/GameObject.h"

namespace engine {
class CircleCollider2D;
class SpriteRenderer;
}  // namespace engine

class Projectile : public engine::Behaviour {
public:
    static constexpr float kReleaseDelay = 0.25f;
    static constexpr float kRangeScale = 100.0f;
    static constexpr int kArrowType = 4;

    float speed = 400.0f;
    float range = 0.0f;  // squared distance from the hero
    float damage = 0.0f;
    engine::Vec2 dir;
    float angle = 0.0f;
    float dist = 0.0f;
    std::string ProjectileID = "Projectile";
    std::string enemyId = "Enemy";
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Ref<engine::CircleCollider2D> collider;

    void OnEnable() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    void FirstActivation();
    engine::Routine Fly();
    void Show(bool on);
    void Hide();

    bool activated_ = false;
};
