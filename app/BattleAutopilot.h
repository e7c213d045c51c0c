#pragma once
// A stand-in player for unattended battles: it kites a boss, keeping it out of reach of
// the boss's blows but inside the ring its skills aim in, steers away from the thick of the
// enemies, towards gems, and up to lone enemies for its sword; it takes a level-up card
// by a fixed priority, launches the aura swords whenever their dial is full, closes loot
// boxes and takes the continue. A panel still showing a while after its tap (it closed and
// opened again within one frame) is answered again. It plays through the input as a
// player would (the left stick, a tap on a button's centre), so a recording of its
// battle replays without it.
//
// Card priority, highest first: a card that evolves an active skill; the next level
// of a held active skill; a new active skill, damage dealers in kActivePriority order
// first; the next level of a held passive; a new passive in kPassivePriority order;
// the heal card when below 60 % HP; the coin card; the heal card otherwise.
#include <array>
#include <string>
#include <optional>
#include <span>
#include <string_view>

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
    static constexpr float kLowHpShare = 0.6f;
    static constexpr float kBossNear = 70.0f;   // a boss's blow reaches about 45
    static constexpr float kBossFar = 110.0f;   // well inside the hero's 170 targeting ring
    static constexpr long kRetapFrames = 30;
    static constexpr std::array<std::string_view, 19> kActivePriority{
        "Lightning", "DeathRod", "FireBall", "Meteor", "MagicBolt", "WindCutter", "IceSpear",
        "PhantomBlade", "Orb", "Spirit", "FlameRoad", "Blizzard", "Tornado", "FrostNova", "SpikeTrap",
        "BlackHole", "Barrier", "SuperArmor", "Haste"};
    static constexpr std::array<std::string_view, 9> kPassivePriority{
        "Might", "Swiftness", "Focus", "Multishot", "Precision", "Execution", "Recovery", "Adrenaline", "Magnet"};

    // The direction to go, unit length or zero. Away from a boss closer than kBossNear;
    // else away from the weighted crowd when enemies press in; else back towards a boss
    // further than kBossFar; else to a near gem; else up to the nearest enemy, holding at
    // striking distance; else drifting.
    static engine::Vec2 Steer(engine::Vec2 hero, std::span<const engine::Vec2> enemies,
                              std::optional<engine::Vec2> gem, engine::Vec2 drift,
                              std::optional<engine::Vec2> boss = std::nullopt);

    // The nearest active boss, when one is up.
    static std::optional<engine::Vec2> NearestBoss(engine::Vec2 hero);

    engine::PlatformInput* input = nullptr;  // set by the app, outlives the battle

    void Update() override;
    void OnDisable() override;

private:
    void AnswerPanels();
    // A tap at the centre of the button at `path`, once per showing of `panel`.
    void TapOnce(const engine::ObjectHandle& panel, const std::string& path);
    void Tap(const std::string& path);
    void TakeBestCard();
    void LaunchAuraSwords();
    engine::Vec2 Direction() const;

    float wanderAngle_ = 0.0f;
    engine::ObjectHandle answered_;  // the panel last answered
    long answeredFrame_ = 0;
    long lastAuraTap_ = -10;
};
