/*
 * Moves an object after the hero once per frame: it picks a target point, computes the next
 * position, applies optional limits, then moves through the rigid body if there is one or the
 * transform if not, and finally turns the object. A squared distance to the hero decides whether
 * it moves or rests. Without a current hero, nothing changes.
 */
#include "battle/ChaseObject.h"

#include <algorithm>

#include "battle/BattleContext.h"
#include "battle/BattleMath.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

using engine::Vec2;

void ChaseObject::Start() {
    if (!body) body = gameObject()->GetComponent<engine::Rigidbody2D>();
    if (!animator) animator = gameObject()->GetComponentInChildren<engine::Animator>();
    // Face reuses the y scale from here.
    startScale_ = transform()->localScale;
}

void ChaseObject::Update() {
    const BattleContext* context = BattleContext::Current();
    const engine::GameObject* hero = context ? context->Hero() : nullptr;
    if (!hero) return;
    const engine::GameObject* point = ischaseTarget ? context->HeroFollowPoint() : hero;
    const Vec2 heroPosition = hero->transform().position();
    // Falls back to the hero when there is no follow point.
    Vec2 next = NextPosition((point ? point : hero)->transform().position());
    // With followOffset at 0 the distance is set to 0 too, and 0 >= 0 makes far true, so the
    // object does not rest.
    const float dist = followOffset > 0.0f ? (transform()->position() - heroPosition).sqrMagnitude() : 0.0f;
    if (limited) next = Limit(next);
    const bool far = dist >= followOffset;
    const float angle = AngleFrom(heroPosition, transform()->position());
    if (body) {
        MoveBody(next, angle, far);
    } else {
        MoveTransform(next, angle, far);
    }
    Face(heroPosition);
}

Vec2 ChaseObject::NextPosition(Vec2 target) const {
    if (followType == FollowType::OnPlayer) return target;
    const Vec2 current = transform()->position();
    return current + (target - current) * BattleMath::Clamp01(engine::Time::deltaTime * chasingSpeed);
}

Vec2 ChaseObject::Limit(Vec2 position) const {
    return {std::clamp(position.x, minlimitX, maxlimitX), std::clamp(position.y, minlimitY, maxlimitY)};
}

void ChaseObject::MoveBody(Vec2 next, float angle, bool far) {
    SetWalk(far);
    if (far) body->MovePosition(next);
    if (syncDir == SyncDir::AllDir) {
        // Turns gradually, even while the object rests.
        body->SetRotation(BattleMath::LerpAngle(body->rotation(), angle, engine::Time::deltaTime * 3.0f));
    }
}

void ChaseObject::MoveTransform(Vec2 next, float angle, bool far) {
    // Without a body this mode snaps to the angle, holds it at rest and leaves the Walk flag
    // alone.
    if (syncDir == SyncDir::AllDir) {
        if (!far) return;
        transform()->SetPosition(next);
        transform()->SetRotation(angle);
        return;
    }
    SetWalk(far);
    if (far) transform()->SetPosition(next);
}

void ChaseObject::SetWalk(bool walk) {
    if (animator) animator->SetBool("Walk", walk);
}

void ChaseObject::Face(Vec2 hero) {
    // 0 means "leave the scale alone", which is the case for Fixed, AllDir and CatchBack.
    float facing = 0.0f;
    if (syncDir == SyncDir::Side) facing = BattleContext::Current()->HeroFacing() > 0.0f ? 1.0f : -1.0f;
    if (syncDir == SyncDir::Free) facing = transform()->position().x > hero.x ? 1.0f : -1.0f;
    // x becomes exactly 1 or -1, whatever it was before; y keeps its starting value.
    if (facing != 0.0f) transform()->localScale = {facing, startScale_.y};
}

float ChaseObject::AngleFrom(Vec2 hero, Vec2 follower) {
    // Points from the hero to the follower: directly to the right gives 0 degrees, directly above
    // gives 90.
    const Vec2 away = follower - hero;
    return BattleMath::Atan2(away.y, away.x) * BattleMath::kRadToDeg;
}
