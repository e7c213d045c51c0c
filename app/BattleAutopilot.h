#pragma once
// A stand-in player for unattended battles: it steers the hero away from the thick
// of the enemies, towards gems, and up to lone enemies for its sword; it skips
// level-up offers, closes loot boxes and takes the continue. It plays through the
// input as a player with a gamepad would (the left stick, Enter on the focused
// button of a panel), so a recording of its battle replays without it.
#include <optional>
#include <span>

#include "engine/math/Vec2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

namespace engine {
class PlatformInput;
}

class BattleAutopilot : public engine::Behaviour {
public:
    static constexpr float kCrowdRadius = 70.0f;
    static constexpr int kCrowdSize = 3;
    static constexpr float kContactRadius = 22.0f;
    static constexpr float kGemRadius = 220.0f;
    static constexpr float kHuntRadius = 260.0f;
    static constexpr float kStrikeDistance = 30.0f;
    static constexpr float kWander = 0.3f;

    // The direction to go, unit length or zero. Away from the weighted crowd when
    // enemies press in; else to a near gem; else up to the nearest enemy, holding at
    // striking distance; else drifting.
    static engine::Vec2 Steer(engine::Vec2 hero, std::span<const engine::Vec2> enemies,
                              std::optional<engine::Vec2> gem, engine::Vec2 drift);

    engine::PlatformInput* input = nullptr;  // set by the app, outlives the battle

    void Update() override;
    void OnDisable() override;

private:
    void AnswerPanels();
    engine::Vec2 Direction() const;

    float wanderAngle_ = 0.0f;
    engine::ObjectHandle answered_;  // the panel last answered, pressed once per showing
};
