#pragma once
// What the shared battle pieces (pools, helpers, map, targeting) need to know of
// the running battle. The battle manager implements it and publishes itself; the
// pieces never depend on the manager's class. Without a published context the
// battle counts as running and there is no hero.
#include <vector>

#include "engine/scene/GameObject.h"

class BattleContext {
public:
    virtual ~BattleContext() = default;

    // The battle's pause flag, which every battle routine reads.
    virtual bool IsPaused() const = 0;
    virtual engine::GameObject* Hero() const = 0;
    // The hero's follow point for the camera and followers; the hero when it has none.
    virtual engine::GameObject* HeroFollowPoint() const = 0;
    // The hero's shared facing scale x: positive or negative.
    virtual float HeroFacing() const = 0;
    // The enemies inside the hero's detection ring, in order of entry.
    virtual std::vector<engine::ObjectHandle>& EnemyPos() = 0;

    static BattleContext* Current();
    static bool Paused();
    static engine::GameObject* CurrentHero();

    // `owner` is the behaviour implementing the context: the context ends with it.
    static void Publish(engine::Behaviour& owner, BattleContext& context);

private:
    inline static engine::Ref<engine::Behaviour> owner_;
    inline static BattleContext* current_ = nullptr;
};
