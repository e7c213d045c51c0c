#pragma once
// The battle scene's editor-set values, as plain data in one place.
#include <array>
#include <string_view>

#include "engine/math/Vec2.h"
#include "engine/render/Color.h"

// ============================================================================
// Pools, movement helpers, map, camera and joystick
// ============================================================================

namespace battle_settings {

// Layers and sorting shared with the characters: everything standing on the
// field y-sorts in one sorting layer so figures pass behind trees and rocks.
inline constexpr int kGroundSortingLayer = -10;
inline constexpr int kFieldSortingLayer = 0;
inline constexpr int kObstacleLayer = 13;
inline constexpr int kPickUpLayer = 10;

// Pick-ups fly to the hero once its pick-up capsule reaches them; the pool name
// is also their tag.
struct PickUpPool {
    const char* name;
    const char* sprite;
    float radius;
    int count;
};

inline constexpr std::array<PickUpPool, 5> kPickUpPools{{
    {.name = "ExpWhite", .sprite = "battle/gem_0", .radius = 6.0f, .count = 150},
    {.name = "ExpYellow", .sprite = "battle/gem_1", .radius = 6.0f, .count = 80},
    {.name = "ExpRed", .sprite = "battle/gem_2", .radius = 7.0f, .count = 40},
    {.name = "HPPotion", .sprite = "battle/potion", .radius = 7.0f, .count = 5},
    {.name = "LootBox", .sprite = "battle/loot_box", .radius = 8.0f, .count = 5},
}};

// Short-lived effects that fade and return to their pool by themselves.
struct EffectPool {
    const char* name;
    const char* sprite;
    float showTime;
    float fadeoutSpeed;
    int count;
};

inline constexpr std::array<EffectPool, 1> kEffectPools{{
    {.name = "HitEffect", .sprite = "battle/hit_spark", .showTime = 0.1f, .fadeoutSpeed = 6.0f, .count = 30},
}};

struct ChaseCameraSettings {
    float chasingSpeed;
    float minlimitX;
    float maxlimitX;
    float minlimitY;
    float maxlimitY;
};

// The ground is endless: the limits only guard against runaway values.
inline constexpr ChaseCameraSettings kChaseCamera{
    .chasingSpeed = 5.0f,
    .minlimitX = -1.0e9f,
    .maxlimitX = 1.0e9f,
    .minlimitY = -1.0e9f,
    .maxlimitY = 1.0e9f,
};

struct ObstacleKind {
    const char* sprite;
    engine::Vec2 pivot;      // the foot line of the art, fraction from its bottom-left
    engine::Vec2 footprint;  // solid box centred on the foot line
};

struct GroundSettings {
    float tileSize;    // ground_N tiles are 128 units square
    int columns;       // 9 x 128 covers the 640-wide view plus a tile of slack each side
    int rows;          // 7 x 128 covers the 360-high view likewise
    int groundSprites; // battle/ground_0 .. ground_{n-1}
    unsigned seed;     // the layout of the endless field
    float obstacleChance;  // per tile, at most one obstacle a tile
    int clearTiles;    // tiles around the start kept free of obstacles
    float edgeGap;     // footprint to tile edge: two neighbours keep twice this between them
    std::array<ObstacleKind, 6> obstacles;
};

inline constexpr GroundSettings kGround{
    .tileSize = 128.0f,
    .columns = 9,
    .rows = 7,
    .groundSprites = 4,
    .seed = 0x5eed0b57u,
    .obstacleChance = 0.4f,
    .clearTiles = 1,
    .edgeGap = 24.0f,
    .obstacles = {{
        {.sprite = "battle/rock_0", .pivot = {0.5f, 0.15f}, .footprint = {20.0f, 8.0f}},
        {.sprite = "battle/rock_1", .pivot = {0.5f, 0.135f}, .footprint = {30.0f, 9.0f}},
        {.sprite = "battle/ruin_0", .pivot = {0.5f, 0.09f}, .footprint = {20.0f, 8.0f}},
        {.sprite = "battle/ruin_1", .pivot = {0.5f, 0.11f}, .footprint = {46.0f, 9.0f}},
        {.sprite = "battle/tree_0", .pivot = {0.5f, 0.078f}, .footprint = {16.0f, 8.0f}},
        {.sprite = "battle/tree_1", .pivot = {0.5f, 0.074f}, .footprint = {12.0f, 8.0f}},
    }},
};

struct PathGridSettings {
    int width;          // cells along x: covers the spawn ring around the hero
    int depth;          // cells along y
    float nodeSize;
    float obstacleMargin;  // keeps path followers' bodies off the obstacles
    int expansionsPerFrame;
};

inline constexpr PathGridSettings kPathGrid{
    .width = 60,
    .depth = 40,
    .nodeSize = 16.0f,
    .obstacleMargin = 6.0f,
    .expansionsPerFrame = 6000,
};

struct JoystickSettings {
    float canvasScale;         // on-screen units per joystick unit
    engine::Vec2 areaSize;     // the touch area at the bottom-left, canvas units
    engine::Vec2 basePosition; // the base's rest point, canvas units
};

inline constexpr JoystickSettings kJoystick{
    .canvasScale = 0.8f,
    .areaSize = {384.0f, 270.0f},
    .basePosition = {110.0f, 95.0f},
};

// ============================================================================
// Battle play: manager, hero, enemies, drops, pop-up texts and HUD
// ============================================================================

// ---- Physics layers and tags -------------------------------------------------

namespace Layer {
inline constexpr int kPlayer = 3;
inline constexpr int kEnemy = 6;  // walks the grid: follows A* paths, blocked by obstacles
inline constexpr int kFlyingEnemy = 7;
inline constexpr int kPlayerAttack = 9;
inline constexpr int kPickup = kPickUpLayer;
inline constexpr int kPlayerSensor = 11;
inline constexpr int kGhost = 12;  // the hero while invulnerable: enemies pass through
inline constexpr int kObstacle = kObstacleLayer;
}  // namespace Layer

// Sorting layers: pick-ups lie on the ground under the figures, effects and texts over them.
namespace Sorting {
inline constexpr int kPickups = kGroundSortingLayer + 5;
inline constexpr int kFigures = kFieldSortingLayer;
inline constexpr int kEffects = kFieldSortingLayer + 5;
inline constexpr int kTexts = kFieldSortingLayer + 6;
}  // namespace Sorting

namespace Tag {
inline constexpr std::string_view kWeapon = "Weapon";
inline constexpr std::string_view kEnemy = "Enemy";
inline constexpr std::string_view kMagnetic = "Magnetic";
inline constexpr std::string_view kDistanceChecker = "DistanceChecker";
inline constexpr std::string_view kBlackHoleArea = "BlackHoleArea";
inline constexpr std::string_view kExplosionDead = "ExplosionDead";
}  // namespace Tag

// ---- Pools: names double as object names and pick-up tags --------------------

namespace Pool {
inline constexpr std::string_view kExpWhite = "ExpWhite";
inline constexpr std::string_view kExpYellow = "ExpYellow";
inline constexpr std::string_view kExpRed = "ExpRed";
inline constexpr std::string_view kLootBox = "LootBox";
inline constexpr std::string_view kHPPotion = "HPPotion";
inline constexpr std::string_view kHolyWater = "HolyWater";
inline constexpr std::string_view kFairyDust = "FairyDust";
inline constexpr std::string_view kDamageText = "DamageText";
inline constexpr std::string_view kRecoveryHPText = "RecoveryHPText";
inline constexpr std::string_view kHitEffect = "HitEffect";
inline constexpr std::string_view kFreezingEffect = "FreezingEffect";
inline constexpr std::string_view kInstantKill = "InstantKill";
inline constexpr std::string_view kExplosion = "Explosion";
inline constexpr std::string_view kProjectile = "Projectile";
}  // namespace Pool

// ---- Manager ------------------------------------------------------------------

struct ManagerSettings {
    int StageID = 1;
    float spawnoffset = 40.0f;
    std::array<float, 3> gemValues{};  // white, yellow, red
    engine::Color namedColor{};
    engine::Color middleBossColor{};
    engine::Color BossColor{};
    float damageFlashSeconds = 0.0f;
    float cameraOrthographicSize = 180.0f;
};

inline constexpr ManagerSettings kManager{
    .StageID = 1,
    .spawnoffset = 40.0f,
    .gemValues = {1.0f, 2.0f, 3.0f},
    .namedColor = {0.2f, 0.45f, 1.0f, 1.0f},
    .middleBossColor = {1.0f, 0.85f, 0.1f, 1.0f},
    .BossColor = {1.0f, 0.15f, 0.15f, 1.0f},
    .damageFlashSeconds = 0.35f,
    .cameraOrthographicSize = 180.0f,
};

// ---- Enemy templates, by enemy table row -------------------------------------

struct EnemyTemplate {
    int id = 0;
    std::string_view name;    // the table's Name: the pool and object name
    std::string_view sprite;
    engine::Color color = engine::Color::White();  // multiplied into the art
    float modelScale = 1.0f;  // the art faces right; the facing scales mirror it
    float colliderRadius = 8.0f;
    int layer = Layer::kEnemy;
    int poolCount = 20;
    bool invisible = false;
    bool hasWalkFlag = true;
    bool HideAnim = false;
    bool isFixedDir = false;
    bool fixedMoveSPD = false;
    float editorSPD = 0.0f;  // kept when fixedMoveSPD
    bool isIgnoreKnockBack = false;
};

inline constexpr engine::Color kTint(float r, float g, float b) { return {r, g, b, 1.0f}; }

inline constexpr std::array<EnemyTemplate, 28> kEnemies{{
    {.id = 0, .name = "초록 슬라임", .sprite = "enemies/enemy_slime", .colliderRadius = 7, .poolCount = 80},
    {.id = 1, .name = "굶주린 박쥐", .sprite = "enemies/enemy_bat", .colliderRadius = 7, .layer = Layer::kFlyingEnemy,
     .poolCount = 60},
    {.id = 2, .name = "해골 병사", .sprite = "enemies/enemy_skeleton", .colliderRadius = 8, .poolCount = 60},
    {.id = 3, .name = "독버섯 괴물", .sprite = "enemies/enemy_mushroom", .colliderRadius = 8, .poolCount = 50},
    {.id = 4, .name = "떠돌이 들개", .sprite = "enemies/enemy_wolf", .color = kTint(0.85f, 0.7f, 0.55f),
     .modelScale = 0.9f, .colliderRadius = 9, .poolCount = 50},
    {.id = 5, .name = "늪지 고블린", .sprite = "enemies/enemy_goblin", .colliderRadius = 8, .poolCount = 50},
    {.id = 6, .name = "떠도는 망령", .sprite = "enemies/enemy_ghost", .colliderRadius = 8,
     .layer = Layer::kFlyingEnemy, .poolCount = 40, .invisible = true},
    {.id = 7, .name = "묘지 구울", .sprite = "enemies/enemy_goblin", .color = kTint(0.6f, 0.7f, 0.6f),
     .modelScale = 1.1f, .colliderRadius = 9, .poolCount = 40},
    {.id = 8, .name = "오크 전사", .sprite = "enemies/enemy_goblin", .color = kTint(0.7f, 0.9f, 0.6f),
     .modelScale = 1.25f, .colliderRadius = 10, .poolCount = 40},
    {.id = 9, .name = "그림자 늑대", .sprite = "enemies/enemy_wolf", .color = kTint(0.45f, 0.4f, 0.6f),
     .colliderRadius = 10, .poolCount = 40},
    {.id = 10, .name = "돌 골렘", .sprite = "enemies/enemy_golem", .colliderRadius = 12, .poolCount = 40,
     .isIgnoreKnockBack = true},
    {.id = 11, .name = "저주받은 기사", .sprite = "enemies/enemy_skeleton", .color = kTint(0.55f, 0.5f, 0.75f),
     .modelScale = 1.2f, .colliderRadius = 10, .poolCount = 40},
    {.id = 12, .name = "화염 임프", .sprite = "enemies/enemy_imp", .colliderRadius = 8, .poolCount = 40},
    {.id = 13, .name = "뼈 비룡", .sprite = "enemies/enemy_bat", .color = kTint(0.9f, 0.88f, 0.8f),
     .modelScale = 1.5f, .colliderRadius = 11, .layer = Layer::kFlyingEnemy, .poolCount = 40},
    {.id = 14, .name = "심연의 눈", .sprite = "enemies/enemy_ghost", .color = kTint(0.7f, 0.45f, 0.9f),
     .modelScale = 1.2f, .colliderRadius = 10, .layer = Layer::kFlyingEnemy, .poolCount = 40},
    {.id = 15, .name = "슬라임 왕", .sprite = "enemies/boss_mid_0", .modelScale = 0.6f, .colliderRadius = 18,
     .poolCount = 2},
    {.id = 16, .name = "해골 군주", .sprite = "enemies/boss_final_0", .modelScale = 0.55f, .colliderRadius = 22,
     .poolCount = 2},
    {.id = 17, .name = "가시 멧돼지", .sprite = "enemies/enemy_wolf", .color = kTint(0.75f, 0.5f, 0.4f),
     .colliderRadius = 10, .poolCount = 40},
    {.id = 18, .name = "맹독 거미", .sprite = "enemies/enemy_spider", .colliderRadius = 10, .poolCount = 40},
    {.id = 19, .name = "흡혈 박쥐", .sprite = "enemies/enemy_bat", .color = kTint(1.0f, 0.5f, 0.5f),
     .modelScale = 1.15f, .colliderRadius = 8, .layer = Layer::kFlyingEnemy, .poolCount = 40},
    {.id = 20, .name = "독안개 마녀", .sprite = "enemies/boss_mid_1", .modelScale = 0.6f, .colliderRadius = 18,
     .poolCount = 4},
    {.id = 21, .name = "오우거 족장", .sprite = "enemies/boss_final_1", .modelScale = 0.55f, .colliderRadius = 22,
     .poolCount = 4},
    {.id = 22, .name = "광전사 오우거", .sprite = "enemies/enemy_golem", .color = kTint(1.0f, 0.6f, 0.5f),
     .modelScale = 1.1f, .colliderRadius = 12, .poolCount = 30},
    {.id = 23, .name = "유령 기사", .sprite = "enemies/enemy_ghost", .color = kTint(0.6f, 0.8f, 1.0f),
     .modelScale = 1.25f, .colliderRadius = 10, .layer = Layer::kFlyingEnemy, .poolCount = 30},
    {.id = 24, .name = "타락한 천사", .sprite = "enemies/enemy_imp", .color = kTint(0.85f, 0.85f, 1.0f),
     .modelScale = 1.2f, .colliderRadius = 9, .layer = Layer::kFlyingEnemy, .poolCount = 30},
    {.id = 25, .name = "공허의 사도", .sprite = "enemies/enemy_ghost", .color = kTint(0.45f, 0.3f, 0.6f),
     .modelScale = 1.3f, .colliderRadius = 10, .poolCount = 30},
    {.id = 26, .name = "서리 거인", .sprite = "enemies/boss_mid_2", .modelScale = 0.6f, .colliderRadius = 18,
     .poolCount = 4},
    {.id = 27, .name = "황혼의 군주", .sprite = "enemies/boss_final_3", .modelScale = 0.55f, .colliderRadius = 22,
     .poolCount = 4},
}};

// ---- Drops and effects ------------------------------------------------------------

struct PickupTemplate {
    std::string_view pool;
    std::string_view sprite;
    float radius = 6.0f;
    int poolCount = 0;
};

inline constexpr std::array<PickupTemplate, 7> kPickups{{
    {.pool = Pool::kExpWhite, .sprite = "battle/gem_0", .radius = 5, .poolCount = 300},
    {.pool = Pool::kExpYellow, .sprite = "battle/gem_1", .radius = 5, .poolCount = 150},
    {.pool = Pool::kExpRed, .sprite = "battle/gem_2", .radius = 6, .poolCount = 150},
    {.pool = Pool::kLootBox, .sprite = "battle/loot_box", .radius = 7, .poolCount = 10},
    {.pool = Pool::kHPPotion, .sprite = "battle/potion", .radius = 6, .poolCount = 10},
    {.pool = Pool::kHolyWater, .sprite = "battle/holy_water_drop", .radius = 6, .poolCount = 5},
    {.pool = Pool::kFairyDust, .sprite = "battle/fairy_dust_drop", .radius = 6, .poolCount = 5},
}};

struct EffectTemplate {
    std::string_view pool;
    std::string_view sprite;
    engine::Color color = engine::Color::White();
    float scale = 1.0f;
    float showTime = 0.2f;
    float fadeoutSpeed = 4.0f;
    int poolCount = 0;
};

inline constexpr std::array<EffectTemplate, 4> kEffects{{
    {.pool = Pool::kHitEffect, .sprite = "battle/hit_spark", .poolCount = 40},
    {.pool = Pool::kFreezingEffect, .sprite = "battle/hit_spark", .color = {0.5f, 0.85f, 1.0f, 1.0f},
     .scale = 1.6f, .showTime = 1.5f, .poolCount = 10},
    {.pool = Pool::kInstantKill, .sprite = "battle/slash", .color = {1.0f, 0.3f, 1.0f, 1.0f}, .scale = 1.5f,
     .showTime = 0.3f, .poolCount = 10},
    {.pool = Pool::kExplosion, .sprite = "battle/hit_spark", .color = {1.0f, 0.5f, 0.2f, 1.0f}, .scale = 2.5f,
     .showTime = 0.3f, .poolCount = 10},
}};

// ---- Pop-up texts -----------------------------------------------------------------

struct PopupTextStyle {
    engine::Color color = engine::Color::White();
    float size = 20.0f;
};

struct PopupTexts {
    PopupTextStyle normal;
    PopupTextStyle critical;
    PopupTextStyle instantKill;
    PopupTextStyle miss;
    PopupTextStyle recovery;
    float debuffSize = 15.0f;
    engine::Vec2 headOffset;
    float riseDistance = 14.0f;
    float riseSpeed = 2.5f;
    float showTime = 0.45f;
    float fadeoutSpeed = 2.5f;
    int poolCount = 80;
};

inline constexpr PopupTexts kPopupTexts{
    .normal = {.color = engine::Color::White(), .size = 20.0f},
    .critical = {.color = {1.0f, 0.0f, 0.0f, 1.0f}, .size = 32.0f},
    .instantKill = {.color = {1.0f, 0.0f, 1.0f, 1.0f}, .size = 32.0f},
    .miss = {.color = engine::Color::White(), .size = 20.0f},
    .recovery = {.color = {0.45f, 1.0f, 0.45f, 1.0f}, .size = 18.0f},
    .debuffSize = 15.0f,
    .headOffset = {0.0f, 20.0f},
};

// ---- Hero ---------------------------------------------------------------------------

// Where the melee hit box hangs: a scaled root in the model's space, so the hit box's
// table-driven local placement (reach x 160 x attackScale) lands at sword length.
struct AttackRoot {
    engine::Vec2 position;
    float scale = 1.0f;
    engine::Vec2 boxSize{1.0f, 1.0f};
};

struct HeroSettings {
    float modelScale = 1.0f;
    float bodyRadius = 7.0f;
    float mass = 5.0f;
    engine::Vec2 magneticRange{60.0f, 1.0f};
    float targetCheckerRadius = 170.0f;
    float distanceCheckerRadius = 520.0f;
    AttackRoot onFoot;
    AttackRoot mounted;
    engine::Vec2 saddle;  // hero feet on the mount, from the mount's feet
    engine::Vec2 hpBarOffset;
    engine::Vec2 hpBarSize;
    float petChasingSpeed = 4.0f;
    float petFollowOffset = 600.0f;
    engine::Vec2 chasingTargetOffset;
};

inline constexpr HeroSettings kHero{
    .modelScale = 1.0f,
    .bodyRadius = 7.0f,
    .mass = 5.0f,
    .magneticRange = {60.0f, 1.0f},
    .targetCheckerRadius = 170.0f,
    .distanceCheckerRadius = 520.0f,
    .onFoot = {.position = {0.0f, 14.0f}, .scale = 0.16f, .boxSize = {1.0f, 1.0f}},
    .mounted = {.position = {0.0f, 22.0f}, .scale = 0.16f, .boxSize = {1.0f, 1.0f}},
    .saddle = {-2.0f, 15.5f},
    .hpBarOffset = {0.0f, -6.0f},
    .hpBarSize = {28.0f, 4.0f},
    .petChasingSpeed = 4.0f,
    .petFollowOffset = 600.0f,
    .chasingTargetOffset = {0.0f, 16.0f},
};

struct ProjectileSettings {
    std::string_view sprite = "battle/arrow";
    float speed = 400.0f;
    float colliderRadius = 4.0f;
    int poolCount = 10;
};

inline constexpr ProjectileSettings kProjectile{};

// ---- HUD ----------------------------------------------------------------------------

struct HudRect {
    engine::Vec2 anchor{0.5f, 0.5f};
    engine::Vec2 position;
    engine::Vec2 size{100.0f, 20.0f};
};

struct HudLayout {
    HudRect expBar;
    HudRect level;
    HudRect expPercent;
    HudRect timer;
    HudRect enemyCount;
    HudRect weaponSkillButton;
    HudRect cooldownIcons;
    HudRect testToggle;
    HudRect testPanel;
    float labelSize = 14.0f;
    float timerSize = 18.0f;
};

inline constexpr HudLayout kHud{
    .expBar = {.anchor = {0.5f, 1.0f}, .position = {0.0f, -7.0f}, .size = {630.0f, 12.0f}},
    .level = {.anchor = {0.0f, 1.0f}, .position = {40.0f, -24.0f}, .size = {70.0f, 18.0f}},
    .expPercent = {.anchor = {0.5f, 1.0f}, .position = {0.0f, -7.0f}, .size = {120.0f, 12.0f}},
    .timer = {.anchor = {0.5f, 1.0f}, .position = {0.0f, -28.0f}, .size = {90.0f, 22.0f}},
    .enemyCount = {.anchor = {1.0f, 1.0f}, .position = {-50.0f, -24.0f}, .size = {80.0f, 18.0f}},
    .weaponSkillButton = {.anchor = {1.0f, 0.0f}, .position = {-50.0f, 50.0f}, .size = {56.0f, 56.0f}},
    .cooldownIcons = {.anchor = {0.0f, 1.0f}, .position = {100.0f, -46.0f}, .size = {200.0f, 22.0f}},
    .testToggle = {.anchor = {1.0f, 1.0f}, .position = {-20.0f, -48.0f}, .size = {30.0f, 18.0f}},
    .testPanel = {.anchor = {1.0f, 0.5f}, .position = {-80.0f, 0.0f}, .size = {150.0f, 150.0f}},
    .labelSize = 14.0f,
    .timerSize = 18.0f,
};

}  // namespace battle_settings
