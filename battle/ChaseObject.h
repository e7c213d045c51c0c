#pragma once
// A follower of the hero (the pet and other trailing objects), every frame.
#include "engine/anim/Animator.h"
#include "engine/math/Vec2.h"
#include "engine/physics/Rigidbody2D.h"

enum class FollowType { OnPlayer, Chase };
enum class SyncDir { Fixed, AllDir, Side, Free, CatchBack };

class ChaseObject : public engine::Behaviour {
public:
    bool ischaseTarget = false;
    FollowType followType = FollowType::Chase;
    float chasingSpeed = 0.0f;
    SyncDir syncDir = SyncDir::Fixed;
    float followOffset = 0.0f;  // squared distance to the hero below which it rests
    bool limited = false;
    float minlimitX = 0.0f;
    float maxlimitX = 0.0f;
    float minlimitY = 0.0f;
    float maxlimitY = 0.0f;
    // Optional; the object's own when left unset.
    engine::Ref<engine::Rigidbody2D> body;
    engine::Ref<engine::Animator> animator;

    void Start() override;
    void Update() override;

private:
    engine::Vec2 NextPosition(engine::Vec2 target) const;
    engine::Vec2 Limit(engine::Vec2 position) const;
    void MoveBody(engine::Vec2 next, float angle, bool far);
    void MoveTransform(engine::Vec2 next, float angle, bool far);
    void SetWalk(bool walk);
    void Face(engine::Vec2 hero);
    static float AngleFrom(engine::Vec2 hero, engine::Vec2 follower);

    engine::Vec2 startScale_{1.0f, 1.0f};
};
