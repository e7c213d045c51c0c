#pragma once
// Editor-set values of the skills: the skill object templates, the sub-casters, the
// passive and debuff effects, the barrier, the aura swords, the level-up popup, the
// eight HUD slots and the test tools. Plain data, grouped by the object they configure.
#include <array>
#include <string_view>

#include "battle/BattleSettings.h"
#include "battle/DebuffType.h"
#include "core/UiFactory.h"
#include "engine/math/Vec2.h"
#include "engine/render/Color.h"
#include "skills/SkillEnums.h"

namespace skill_settings {

// ---- Sound effect ids (data/audio/effects/skills.synth) ---------------------------

namespace Sound {
inline constexpr int kNone = -1;
inline constexpr int kBolt = 17;
inline constexpr int kFireball = 23;
inline constexpr int kExplosion = 24;
inline constexpr int kFrost = 25;
inline constexpr int kLightning = 26;
inline constexpr int kWind = 27;
inline constexpr int kSlash = 28;
inline constexpr int kSparkle = 30;
inline constexpr int kPoison = 31;
inline constexpr int kSlam = 32;
inline constexpr int kBounce = 34;
inline constexpr int kOrbit = 35;
inline constexpr int kShieldHit = 36;
inline constexpr int kBarrier = 37;
inline constexpr int kVanish = 38;
inline constexpr int kPowerUp = 39;
inline constexpr int kDash = 40;
}  // namespace Sound

// ---- Skill object templates ----------------------------------------------------------

// How the picture of a skill object moves while it lives; the animator plays it as
// "Idle", then "End" when the lifetime runs out and "Trigger" when a trap springs.
struct SkillLook {
    float spin = 0.0f;        // degrees per second of the picture
    float pulse = 0.0f;       // scale swing of the picture, as a fraction
    float pulsePeriod = 0.6f;
    float drop = 0.0f;        // the picture falls from this height onto the spot (meteors)
    float dropTime = 0.25f;
    float popIn = 0.0f;       // seconds to grow from nothing
    bool onGround = false;    // lies on the ground under the figures
};

struct SkillTemplate {
    std::string_view name{};    // pool name and object name
    std::string_view sprite{};
    std::string_view evolvedSprite{};  // the look at the highest level, for skills without an "Evo" template
    MoveType moveType = MoveType::Fixed;
    bool fixedRotation = true;
    float offsetscaleX = 1.0f;
    float offsetscaleY = 1.0f;
    bool rotateAntiClockWise = false;
    bool hideHitEnemy = false;
    bool DelayHideOn = false;
    DebuffType debuffType = DebuffType::None;
    float debuffProbability = 0.0f;
    ModifierDamage modifierDamage = ModifierDamage::Add;
    float debuffDamage = 0.0f;
    float debuffMaintain = 0.0f;
    bool Through = false;
    float speed = 220.0f;
    float range = 0.0f;
    float distFromStart = 6.0f;
    float colliderRadius = 10.0f;  // 0: touches nothing
    float blackHoleRadius = 0.0f;  // the pulling area of a black hole
    bool followHero = false;       // buffs around the hero stay on it
    int castSound = Sound::kNone;
    int hitSound = Sound::kNone;   // once per cast, on its first hit
    SkillLook look{};
    int poolCount = 4;
};

inline constexpr float kProjectileRange = 1600.0f;  // x 100: a squared distance past the screen

inline constexpr std::array<SkillTemplate, 33> kSkillTemplates{{
    // Meteors drop onto random spots around the hero and burst.
    {.name = "Meteor", .sprite = "skills/Meteor", .colliderRadius = 22.0f, .castSound = Sound::kExplosion,
     .look = {.drop = 140.0f, .dropTime = 0.25f, .onGround = true}, .poolCount = 8},
    {.name = "MeteorEvo", .sprite = "skills/MeteorEvo", .debuffType = DebuffType::Burn, .debuffProbability = 60.0f,
     .debuffDamage = 10.0f, .debuffMaintain = 2.0f, .colliderRadius = 26.0f, .castSound = Sound::kExplosion,
     .look = {.drop = 160.0f, .dropTime = 0.25f, .onGround = true}, .poolCount = 12},
    // A ring of frost bursts from the hero.
    {.name = "FrostNova", .sprite = "skills/FrostNova", .colliderRadius = 40.0f, .followHero = true,
     .castSound = Sound::kFrost, .look = {.spin = 90.0f, .popIn = 0.15f, .onGround = true}},
    {.name = "FrostNovaEvo", .sprite = "skills/FrostNovaEvo", .debuffType = DebuffType::Freezing,
     .debuffProbability = 50.0f, .colliderRadius = 46.0f, .followHero = true, .castSound = Sound::kFrost,
     .look = {.spin = 120.0f, .popIn = 0.15f, .onGround = true}},
    // Bolts fly at the nearest enemy and burst on it.
    {.name = "MagicBolt", .sprite = "skills/MagicBolt", .moveType = MoveType::Projectile, .fixedRotation = false,
     .hideHitEnemy = true, .speed = 300.0f, .range = kProjectileRange, .colliderRadius = 6.0f,
     .castSound = Sound::kBolt, .look = {.pulse = 0.15f, .pulsePeriod = 0.3f}, .poolCount = 12},
    {.name = "MagicBoltEvo", .sprite = "skills/MagicBoltEvo", .moveType = MoveType::Projectile, .fixedRotation = false,
     .hideHitEnemy = true, .speed = 340.0f,
     .range = kProjectileRange, .colliderRadius = 8.0f, .castSound = Sound::kBolt,
     .look = {.pulse = 0.2f, .pulsePeriod = 0.25f}, .poolCount = 16},
    // The spirits' shots.
    {.name = "SpiritProjectile", .sprite = "skills/SpiritProjectile", .moveType = MoveType::Projectile,
     .fixedRotation = false, .hideHitEnemy = true, .speed = 260.0f, .range = kProjectileRange,
     .colliderRadius = 5.0f, .look = {.spin = 360.0f}, .poolCount = 16},
    {.name = "SpiritProjectileEvo", .sprite = "skills/SpiritProjectileEvo", .moveType = MoveType::Projectile,
     .fixedRotation = false, .hideHitEnemy = true, .speed = 320.0f, .range = kProjectileRange,
     .colliderRadius = 6.0f, .look = {.spin = 540.0f}, .poolCount = 32},
    // Wind blades cut through everything and leave the screen; evolved, they bounce and split.
    {.name = "WindCutter", .sprite = "skills/WindCutter", .moveType = MoveType::Bound, .Through = true,
     .speed = 200.0f, .colliderRadius = 12.0f, .castSound = Sound::kWind, .look = {.spin = 540.0f}, .poolCount = 8},
    {.name = "WindCutterEvo", .sprite = "skills/WindCutterEvo", .moveType = MoveType::Bound, .Through = true,
     .speed = 230.0f, .colliderRadius = 14.0f, .castSound = Sound::kWind, .look = {.spin = 720.0f},
     .poolCount = 24},
    // A swirl of wind around the hero while the speed lasts.
    {.name = "Haste", .sprite = "skills/Haste", .evolvedSprite = "skills/HasteEvo", .colliderRadius = 0.0f, .followHero = true,
     .castSound = Sound::kWind, .look = {.spin = 240.0f, .popIn = 0.2f, .onGround = true}, .poolCount = 2},
    // A golden shell around the hero while nothing hurts it.
    {.name = "SuperArmor", .sprite = "skills/SuperArmor", .evolvedSprite = "skills/SuperArmorEvo", .colliderRadius = 0.0f, .followHero = true,
     .castSound = Sound::kPowerUp, .look = {.pulse = 0.08f, .pulsePeriod = 0.5f, .popIn = 0.15f}, .poolCount = 2},
    // Spikes of death burst from under a random enemy.
    {.name = "DeathRod", .sprite = "skills/DeathRod", .colliderRadius = 14.0f, .castSound = Sound::kPoison,
     .look = {.popIn = 0.12f, .onGround = true}, .poolCount = 8},
    {.name = "DeathRodEvo", .sprite = "skills/DeathRodEvo", .colliderRadius = 18.0f, .castSound = Sound::kPoison,
     .look = {.popIn = 0.12f, .onGround = true}, .poolCount = 12},
    // Fire balls burst on the first enemy; evolved, they set it on fire.
    {.name = "FireBall", .sprite = "skills/FireBall", .moveType = MoveType::Projectile, .fixedRotation = false,
     .hideHitEnemy = true, .speed = 240.0f, .range = kProjectileRange, .colliderRadius = 9.0f,
     .castSound = Sound::kFireball, .hitSound = Sound::kExplosion, .look = {.pulse = 0.1f, .pulsePeriod = 0.2f},
     .poolCount = 10},
    {.name = "FireBallEvo", .sprite = "skills/FireBallEvo", .moveType = MoveType::Projectile, .fixedRotation = false,
     .hideHitEnemy = true, .debuffType = DebuffType::Burn, .debuffProbability = 100.0f, .debuffDamage = 12.0f,
     .debuffMaintain = 2.0f, .speed = 260.0f, .range = kProjectileRange, .colliderRadius = 11.0f,
     .castSound = Sound::kFireball, .hitSound = Sound::kExplosion, .look = {.pulse = 0.15f, .pulsePeriod = 0.2f},
     .poolCount = 12},
    // Ice spears pierce every enemy on their way.
    {.name = "IceSpear", .sprite = "skills/IceSpear", .moveType = MoveType::Projectile, .fixedRotation = false,
     .speed = 280.0f, .range = kProjectileRange, .colliderRadius = 7.0f, .castSound = Sound::kFrost, .poolCount = 10},
    {.name = "IceSpearEvo", .sprite = "skills/IceSpearEvo", .moveType = MoveType::Projectile, .fixedRotation = false,
     .debuffType = DebuffType::Freezing, .debuffProbability = 35.0f, .speed = 300.0f, .range = kProjectileRange,
     .colliderRadius = 9.0f, .castSound = Sound::kFrost, .poolCount = 12},
    // Lightning strikes random enemies.
    {.name = "Lightning", .sprite = "skills/Lightning", .colliderRadius = 14.0f, .castSound = Sound::kLightning,
     .look = {.popIn = 0.05f}, .poolCount = 8},
    {.name = "LightningEvo", .sprite = "skills/LightningEvo", .debuffType = DebuffType::Stun,
     .debuffProbability = 60.0f, .debuffMaintain = 1.5f, .colliderRadius = 18.0f, .castSound = Sound::kLightning,
     .look = {.popIn = 0.05f}, .poolCount = 12},
    // A road of fire pillars towards the nearest enemy.
    {.name = "FlameRoad", .sprite = "skills/FlameRoad", .moveType = MoveType::StrightSpell, .colliderRadius = 12.0f,
     .castSound = Sound::kFireball, .look = {.pulse = 0.12f, .pulsePeriod = 0.3f, .popIn = 0.1f}, .poolCount = 26},
    {.name = "FlameRoadEvo", .sprite = "skills/FlameRoadEvo", .moveType = MoveType::StrightSpell,
     .debuffType = DebuffType::Burn, .debuffProbability = 50.0f, .debuffDamage = 8.0f, .debuffMaintain = 2.0f,
     .colliderRadius = 14.0f, .castSound = Sound::kFireball,
     .look = {.pulse = 0.15f, .pulsePeriod = 0.3f, .popIn = 0.1f}, .poolCount = 26},
    // Snow storms that grind whatever stands in them; evolved, they slow it.
    {.name = "Blizzard", .sprite = "skills/Blizzard", .colliderRadius = 34.0f, .castSound = Sound::kFrost,
     .look = {.spin = 60.0f, .popIn = 0.3f, .onGround = true}, .poolCount = 6},
    {.name = "BlizzardEvo", .sprite = "skills/BlizzardEvo", .debuffType = DebuffType::Slow,
     .debuffProbability = 100.0f, .colliderRadius = 38.0f, .castSound = Sound::kFrost,
     .look = {.spin = 80.0f, .popIn = 0.3f, .onGround = true}, .poolCount = 8},
    // Tornados roam the screen diagonally, pushing enemies away.
    {.name = "Tornado", .sprite = "skills/Tornado", .moveType = MoveType::Wandering, .speed = 120.0f,
     .colliderRadius = 16.0f, .castSound = Sound::kWind, .look = {.pulse = 0.08f, .pulsePeriod = 0.2f},
     .poolCount = 6},
    {.name = "TornadoEvo", .sprite = "skills/TornadoEvo", .moveType = MoveType::Wandering, .offsetscaleX = 1.3f,
     .offsetscaleY = 1.3f, .speed = 140.0f, .colliderRadius = 18.0f, .castSound = Sound::kWind,
     .look = {.pulse = 0.1f, .pulsePeriod = 0.2f}, .poolCount = 8},
    // A black hole that hurts what touches it; evolved, it draws the enemies around into it.
    {.name = "BlackHole", .sprite = "skills/BlackHole", .colliderRadius = 24.0f, .castSound = Sound::kVanish,
     .look = {.spin = -180.0f, .popIn = 0.3f, .onGround = true}, .poolCount = 4},
    {.name = "BlackHoleEvo", .sprite = "skills/BlackHoleEvo", .debuffType = DebuffType::BlackHole,
     .colliderRadius = 26.0f, .blackHoleRadius = 90.0f, .castSound = Sound::kVanish,
     .look = {.spin = -240.0f, .popIn = 0.3f, .onGround = true}, .poolCount = 6},
    // Phantom blades curve out from the hero onto its target.
    {.name = "PhantomBlade", .sprite = "skills/PhantomBlade", .moveType = MoveType::Valkyrie, .fixedRotation = false,
     .colliderRadius = 8.0f, .castSound = Sound::kSlash, .look = {.spin = 720.0f}, .poolCount = 12},
    {.name = "PhantomBladeEvo", .sprite = "skills/PhantomBladeEvo", .moveType = MoveType::Valkyrie,
     .fixedRotation = false, .distFromStart = 8.0f, .colliderRadius = 10.0f, .castSound = Sound::kSlash,
     .look = {.spin = 900.0f}, .poolCount = 20},
    // Spike traps wait on the ground and spring on whoever steps on them.
    {.name = "SpikeTrap", .sprite = "skills/SpikeTrap", .moveType = MoveType::Trap, .colliderRadius = 12.0f,
     .castSound = Sound::kSlam, .hitSound = Sound::kSlam, .look = {.popIn = 0.2f, .onGround = true}, .poolCount = 10},
    {.name = "SpikeTrapEvo", .sprite = "skills/SpikeTrapEvo", .moveType = MoveType::Trap,
     .debuffType = DebuffType::Stun, .debuffProbability = 70.0f, .debuffMaintain = 1.5f, .colliderRadius = 14.0f,
     .castSound = Sound::kSlam, .hitSound = Sound::kSlam, .look = {.popIn = 0.2f, .onGround = true}, .poolCount = 14},
    // The guardian orbs circling the hero (children of the Orb sub-caster).
    {.name = "Orb", .sprite = "skills/Orb", .moveType = MoveType::Rotate, .colliderRadius = 9.0f,
     .look = {.pulse = 0.1f, .pulsePeriod = 0.4f}, .poolCount = 0},
}};

inline constexpr std::string_view kOrbChild = "Orb";

// ---- Sub-casters ------------------------------------------------------------------

struct SubCasterTemplate {
    std::string_view skillName{};  // the skill; the pool is skillName + "_Caster"
    ChildType childType = ChildType::Continuous;
    ChildPosType childPosType = ChildPosType::Stright;
    AttackType attackType = AttackType::TargetProjectile;
    bool multieShoot = false;
    float angle = 2.0f;
    engine::Vec2 defaultPos{};
    std::string_view projectileName{};
    std::string_view childSprite{};
    std::string_view childSpriteEvo{};
    int childPoints = 8;
    engine::Vec2 childSpacing{14.0f, 0.0f};  // between the points of a row
};

inline constexpr std::array<SubCasterTemplate, 2> kSubCasters{{
    {.skillName = "Spirit", .childType = ChildType::Continuous, .childPosType = ChildPosType::Stright,
     .attackType = AttackType::TargetProjectile, .multieShoot = true, .defaultPos = {0.0f, 30.0f},
     .projectileName = "SpiritProjectile", .childSprite = "skills/Spirit", .childSpriteEvo = "skills/SpiritEvo"},
    {.skillName = "Orb", .childType = ChildType::Continuous, .childPosType = ChildPosType::Circle,
     .attackType = AttackType::Rotate, .angle = 2.0f, .childSprite = "skills/Orb", .childSpriteEvo = "skills/OrbEvo"},
}};

inline constexpr std::string_view kSubCasterSuffix = "_Caster";
inline constexpr std::string_view kEvoSuffix = "Evo";
inline constexpr std::string_view kSpiritProjectileEvo = "SpiritProjectileEvo";

// ---- Passive skill effects and debuff visuals ---------------------------------------------

// A passive skill's picture rises over the hero when it is learnt or grows.
struct PassiveEffect {
    float showTime = 0.5f;
    float fadeoutSpeed = 2.5f;
    float rise = 24.0f;
    int count = 2;
};
inline constexpr PassiveEffect kPassiveEffect{};

inline constexpr std::array<battle_settings::EffectPool, 4> kDebuffEffects{{
    {.name = "SkillFxBurn", .sprite = "skills/fx_burn", .showTime = 0.6f, .fadeoutSpeed = 2.5f, .count = 24},
    {.name = "SkillFxFrozen", .sprite = "skills/fx_frozen", .showTime = 1.4f, .fadeoutSpeed = 2.5f, .count = 24},
    {.name = "SkillFxSlow", .sprite = "skills/fx_slow", .showTime = 0.6f, .fadeoutSpeed = 2.5f, .count = 24},
    {.name = "SkillFxStun", .sprite = "skills/fx_stun", .showTime = 1.2f, .fadeoutSpeed = 2.5f, .count = 24},
}};

// The effect pool shown on an enemy that a debuff of this kind took hold of.
constexpr std::string_view DebuffEffect(DebuffType type) {
    switch (type) {
        case DebuffType::Burn: return kDebuffEffects[0].name;
        case DebuffType::Freezing: return kDebuffEffects[1].name;
        case DebuffType::Slow: return kDebuffEffects[2].name;
        case DebuffType::Stun: return kDebuffEffects[3].name;
        default: return {};
    }
}
inline constexpr std::string_view kBlackHoleSprite = "skills/fx_blackhole";
inline constexpr engine::Vec2 kDebuffEffectOffset{0.0f, 14.0f};

// ---- Casters --------------------------------------------------------------------------

struct CasterSettings {
    float dropOffset = 50.0f;
    float screenShare = 0.8f;  // drop points stay inside this share of the half screen
    float castGap = 0.21f;     // between the casts of one cycle (0.2 s + 0.01 s)
    float burstGap = 0.05f;    // between the meteors of one burst
    int poolCount = 28;
};
inline constexpr CasterSettings kCaster{};
inline constexpr std::string_view kCasterPool = "SkillCaster";
inline constexpr int kMeteorId = 4;
inline constexpr int kSpiritId = 11;
inline constexpr int kMultishotId = 24;

// ---- Barrier ----------------------------------------------------------------------

struct BarrierSettings {
    std::string_view name = "Barrier";
    std::string_view sprite = "skills/Barrier";
    std::string_view spriteEvo = "skills/BarrierEvo";
    float maintainTime = 11.2f;
    float hitFlashSeconds = 0.15f;
    std::string_view hitFlashSprite = "battle/hit_spark";
    int poolCount = 1;
};
inline constexpr BarrierSettings kBarrier{};

// ---- Aura swords -----------------------------------------------------------------------

struct AuraSwordSettings {
    float coolDown = 120.0f;
    float testCoolDown = 1.0f;
    int quantity = 5;          // swords sent by the skill button
    int maxSwords = 8;
    std::string_view sprite = "skills/AuraSword";
    float colliderRadius = 8.0f;
    float damageShare = 1.2f;  // of the hero's base attack
    int attackCount = 5;
    float dashLength = 500.0f;
    int dashSound = Sound::kDash;
    int launchSound = Sound::kSlash;
};
inline constexpr AuraSwordSettings kAuraSword{};

// ---- HUD slots -----------------------------------------------------------------------

namespace Hud {
inline constexpr int kSlots = 8;
inline constexpr float kSlotSize = 22.0f;
inline constexpr float kSlotSpacing = 24.0f;
inline constexpr TextStyle kSlotLevel{.fontSize = 9.0f, .bold = true, .color = UiStyle::kPaleGold,
                                      .alignment = engine::TextAlignment::LowerRight};
}  // namespace Hud

// ---- The level-up popup ---------------------------------------------------------------

namespace Popup {
inline constexpr float kSettleSeconds = 0.13f;
inline constexpr int kPassiveShare = 21;  // of 100
inline constexpr int kMaxSkills = 8;
inline constexpr float kHealAmount = 100.0f;
inline constexpr int kCoinAmount = 10;
inline constexpr std::string_view kHealName = "체력회복";
inline constexpr std::string_view kHealText = "HP + 100";
inline constexpr std::string_view kCoinName = "코인획득";
inline constexpr std::string_view kCoinText = "Coin + 10";
inline constexpr std::string_view kHpSprite = "skills/card_hp";
inline constexpr std::string_view kCoinSprite = "skills/card_coin";
inline constexpr std::string_view kRefreshLabel = "새로고침";

inline constexpr UiRect kWindow{.size = {440.0f, 250.0f}};
inline constexpr UiRect kCard0{.position = {-140.0f, 8.0f}, .size = {128.0f, 156.0f}};
inline constexpr float kCardSpacing = 140.0f;
inline constexpr UiRect kCardIcon{.anchorMin = {0.5f, 1.0f}, .anchorMax = {0.5f, 1.0f}, .position = {0.0f, -30.0f},
                                  .size = {40.0f, 40.0f}};
inline constexpr UiRect kCardName{.anchorMin = {0.5f, 1.0f}, .anchorMax = {0.5f, 1.0f}, .position = {0.0f, -62.0f},
                                  .size = {116.0f, 18.0f}};
inline constexpr UiRect kCardDesc{.anchorMin = {0.5f, 0.0f}, .anchorMax = {0.5f, 0.0f}, .pivot = {0.5f, 0.0f},
                                  .position = {0.0f, 8.0f}, .size = {112.0f, 76.0f}};
inline constexpr TextStyle kNameStyle{.fontSize = 12.0f, .bold = true, .color = UiStyle::kPaleGold};
inline constexpr TextStyle kDescStyle{.fontSize = 9.0f, .color = UiStyle::kCream,
                                      .alignment = engine::TextAlignment::UpperCenter};
inline constexpr UiRect kRefreshButton{.anchorMin = {0.5f, 0.0f}, .anchorMax = {0.5f, 0.0f},
                                       .position = {-70.0f, 24.0f}, .size = {120.0f, 32.0f}};
inline constexpr UiRect kSkipButton{.anchorMin = {0.5f, 0.0f}, .anchorMax = {0.5f, 0.0f},
                                    .position = {70.0f, 24.0f}, .size = {120.0f, 32.0f}};
}  // namespace Popup

// ---- Slot machine (test tools) --------------------------------------------------------

namespace Slots {
inline constexpr int kReels = 3;
inline constexpr float kSymbolHeight = 50.0f;
inline constexpr float kStep = 25.0f;
inline constexpr float kWrap = 400.0f;
inline constexpr float kStepSeconds = 0.01f;
inline constexpr int kBaseSteps = 36;
inline constexpr int kStepsPerReel = 32;
inline constexpr float kShakeStrength = 0.03f;
inline constexpr int kShakes = 10;
inline constexpr engine::Vec2 targetPos{0.0f, -144.0f};
inline constexpr UiRect kWindow{.size = {300.0f, 200.0f}};
inline constexpr UiRect kReel0{.position = {-80.0f, 20.0f}, .size = {60.0f, 60.0f}};
inline constexpr float kReelSpacing = 80.0f;
inline constexpr UiRect kStartButton{.anchorMin = {0.5f, 0.0f}, .anchorMax = {0.5f, 0.0f},
                                     .position = {0.0f, 28.0f}, .size = {120.0f, 32.0f}};
inline constexpr std::string_view kStartLabel = "돌리기";
inline constexpr std::string_view kOkLabel = "확인";
inline constexpr std::string_view kRerollLabel = "다시 돌리기";
inline constexpr std::string_view kSelectLabel = "선택";
}  // namespace Slots

// ---- Test tools ---------------------------------------------------------------------

namespace Test {
inline constexpr UiRect kPanel{.anchorMin = {0.0f, 0.5f}, .anchorMax = {0.0f, 0.5f}, .pivot = {0.0f, 0.5f},
                               .position = {8.0f, 0.0f}, .size = {130.0f, 100.0f}};
inline constexpr engine::Vec2 kRowSize{110.0f, 20.0f};
inline constexpr float kRowHeight = 24.0f;
}  // namespace Test

}  // namespace skill_settings
