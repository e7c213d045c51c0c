/*
 * Carries an object in a straight line from the moment it is enabled until it is too far from the
 * hero, then hands it back to the pool. The direction is fixed on enabling, while the speed is
 * read again at each step.
 */
#include "battle/IndividualMove.h"

#include <cmath>

#include "battle/BattleContext.h"
#include "battle/ObjectPoolManager.h"
#include "engine/core/Time.h"

void IndividualMove::OnEnable() { StartRoutine(Move(DirectionAndFacing())); }

engine::Vec2 IndividualMove::DirectionAndFacing() {
    switch (moveDir) {
        case MoveDir::RightToLeft: transform()->localScale = lookleft; return left;
        case MoveDir::LeftToRight: transform()->localScale = lookright; return right;
        case MoveDir::UpToDown: return down;
        case MoveDir::DownToUp: return up;
    }
    // A value outside the enum gives a zero direction, so the object stays in place.
    return {};
}

engine::Routine IndividualMove::Move(engine::Vec2 direction) {
    // The position is read once and then kept here, so anything else that moves the object is
    // overwritten at the next step.
    engine::Vec2 position = Position();
    while (true) {
        co_await engine::Seconds{0.02f};
        if (BattleContext::Paused()) continue;
        // The default directions are 10 long: speed 20 and a delta of 0.02 give 10 * 20 * 0.02 = 4
        // units.
        position += direction * speed * engine::Time::deltaTime;
        SetPosition(position);
        if (OutOfReach(position)) break;
    }
    ObjectPoolManager::Instance()->PushToPool(objectName, gameObject());
}

engine::Vec2 IndividualMove::Position() const {
    const auto* body = gameObject()->GetComponent<engine::Rigidbody2D>();
    return body ? body->position() : transform()->position();
}

void IndividualMove::SetPosition(engine::Vec2 position) {
    if (auto* body = gameObject()->GetComponent<engine::Rigidbody2D>()) {
        body->MovePosition(position);
    } else {
        transform()->SetPosition(position);
    }
}

// The ground is endless, so the reach box stands around the hero rather than the
// world's origin: far from the start every mover would leave at once.
bool IndividualMove::OutOfReach(engine::Vec2 position) const {
    // Without a hero the distance is taken from the world's origin. Reaching the limit on one axis
    // is enough.
    const engine::GameObject* hero = BattleContext::CurrentHero();
    const engine::Vec2 offset = position - (hero ? hero->transform().position() : engine::Vec2{});
    return std::abs(offset.x) >= kReachX || std::abs(offset.y) >= kReachY;
}
