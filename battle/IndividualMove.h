#pragma once
// Moves its object straight across the field and returns it to its pool once it
// is far from the hero.
#include <string>

#include "engine/math/Vec2.h"
#include "engine/physics/Rigidbody2D.h"

enum class MoveDir { RightToLeft, LeftToRight, UpToDown, DownToUp };

class IndividualMove : public engine::Behaviour {
public:
    static constexpr float kReachX = 2800.0f;
    static constexpr float kReachY = 1750.0f;

    MoveDir moveDir = MoveDir::RightToLeft;
    std::string objectName;
    float speed = 0.0f;
    engine::Vec2 left{-10.0f, 0.0f};
    engine::Vec2 right{10.0f, 0.0f};
    engine::Vec2 up{0.0f, 10.0f};
    engine::Vec2 down{0.0f, -10.0f};
    engine::Vec2 lookleft{1.0f, 1.0f};
    engine::Vec2 lookright{-1.0f, 1.0f};

    void OnEnable() override;

private:
    engine::Routine Move(engine::Vec2 direction);
    engine::Vec2 Position() const;
    void SetPosition(engine::Vec2 position);
    bool OutOfReach(engine::Vec2 position) const;
    engine::Vec2 DirectionAndFacing();
};
