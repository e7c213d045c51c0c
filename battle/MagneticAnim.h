#pragma once
// The pick-up magnet: once the hero's pick-up capsule reaches a gem or another
// pick-up, it hops a little away from the hero and then flies into it.
#include <string>

#include "engine/math/Vec2.h"
#include "engine/physics/Rigidbody2D.h"

class MagneticAnim : public engine::Behaviour {
public:
    static constexpr float kHopDistance = 50.0f;
    static constexpr float kHopSpeed = 7.5f;
    static constexpr float kPull = 23000.0f;

    std::string magnetic = "Magnetic";
    bool isFollow = false;
    float magneticTime = 0.0f;
    engine::Vec2 startPosition;
    engine::Vec2 dir;

    void Awake() override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnDisable() override;

private:
    engine::Routine Magnet();
    engine::Vec2 TowardHero() const;

    engine::Rigidbody2D* body_ = nullptr;
};
