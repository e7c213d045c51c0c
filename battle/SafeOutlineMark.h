#pragma once
// The shape marker and thicker outline of a strengthened enemy under the
// colour-blind-safe palette. It follows the option every frame, so switching it in
// the pause menu's settings shows at once, and it disappears when the pooled enemy
// comes back unstrengthened.
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"

class EnemyController;

class SafeOutlineMark : public engine::Behaviour {
public:
    enum class Kind { Fortified = 0, MiddleBoss = 1, Boss = 2 };

    // Marks `enemy` as strengthened of `kind` with the outline `color`.
    static void Mark(EnemyController& enemy, Kind kind, engine::Color color);

    void LateUpdate() override;

private:
    engine::Ref<EnemyController> enemy_;
    engine::ObjectHandle marker_;
    Kind kind_ = Kind::Fortified;
    engine::Color color_{};
};
