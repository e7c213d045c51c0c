#pragma once
// A stand-in player for unattended battles: it steers the hero away from a near boss
// and from the thick of the enemies, towards gems, and up to lone enemies for its sword; it takes a
// level-up card by a fixed priority, launches the aura swords whenever their dial is
// full, closes loot boxes and takes the continue.
//
// Card priority, highest first: a card that evolves an active skill; the next level
// of a held active skill; a new active skill, damage dealers in kActivePriority order
// first; the next level of a held passive; a new passive in kPassivePriority order;
// the heal card when below 60 % HP; the coin card; the heal card otherwise.
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "engine/math/Vec2.h"
#include "engine/scene/Behaviour.h"

class BattleAutopilot : public engine::Behaviour {
public:
    static constexpr float kCrowdRadius = 70.0f;
    static constexpr int kCrowdSize = 3;
    static constexpr float kContactRadius = 22.0f;
    static constexpr float kGemRadius = 220.0f;
    static constexpr float kHuntRadius = 260.0f;
    static constexpr float kStrikeDistance = 30.0f;
    static constexpr float kWander = 0.3f;
    static constexpr float kLowHpShare = 0.6f;
    static constexpr float kBossRadius = 140.0f;
    static constexpr std::array<std::string_view, 19> kActivePriority{
        "Lightning", "DeathRod", "FireBall", "Meteor", "MagicBolt", "WindCutter", "IceSpear",
        "PhantomBlade", "Orb", "Spirit", "FlameRoad", "Blizzard", "Tornado", "FrostNova", "SpikeTrap",
        "BlackHole", "Barrier", "SuperArmor", "Haste"};
    static constexpr std::array<std::string_view, 9> kPassivePriority{
        "Might", "Swiftness", "Focus", "Multishot", "Precision", "Execution", "Recovery", "Adrenaline", "Magnet"};

    // The direction to go, unit length or zero. Away from the weighted crowd when
    // enemies press in; else to a near gem; else up to the nearest enemy, holding at
    // striking distance; else drifting.
    static engine::Vec2 Steer(engine::Vec2 hero, std::span<const engine::Vec2> enemies,
                              std::optional<engine::Vec2> gem, engine::Vec2 drift);

    // Away from a boss closer than kBossRadius, when one is.
    static std::optional<engine::Vec2> AwayFromBoss(engine::Vec2 hero);

    void Update() override;

private:
    void AnswerPanels();
    void TakeBestCard();
    void LaunchAuraSwords();
    engine::Vec2 Direction() const;

    float wanderAngle_ = 0.0f;
};
