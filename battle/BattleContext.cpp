/*
 * Every lookup goes through Current(), which hands out the raw context pointer only while the
 * reference to its owning behaviour still tests true.
 */
#include "battle/BattleContext.h"

BattleContext* BattleContext::Current() { return owner_ ? current_ : nullptr; }

bool BattleContext::Paused() {
    const BattleContext* context = Current();
    return context && context->IsPaused();
}

engine::GameObject* BattleContext::CurrentHero() {
    const BattleContext* context = Current();
    return context ? context->Hero() : nullptr;
}

void BattleContext::Publish(engine::Behaviour& owner, BattleContext& context) {
    owner_ = &owner;
    current_ = &context;
}
