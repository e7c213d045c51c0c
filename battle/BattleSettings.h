/*
 * Holds the battle scene's tuning values as compile-time constants: settings structs give the
 * shape, and constants built from them give the numbers. Some entries depend on each other through
 * matching text or values: pool table names are repeated in Pool, and the Layer and Sorting
 * namespaces reuse numbers defined near the top. Designated initializers have to follow the order
 * in which a struct declares its members, so moving a field means reordering the initializers that
 * name it.
 */
#pragma once
// The battle scene's editor-set values, as plain data in one place.
#include <array>
#include <string_view>

#include "core/UiFactory.h"
#include "engine/math/Vec2.h"
#include "engine/render/Color.h"

// ============================================================================
// Pools, movement helpers, map, camera and joystick
// ============================================================================

namespace battle_settings {

// Layers and sorting shared with the characters: everything standing on the
// field y-sorts in one sorting layer so figures pass behind trees and rocks.
inline constexpr int kGroundSortingLayer = -10;
// Sorting::kFigures and Sorting::kTexts are derived from this, so a change moves figures and texts
// together but leaves the ground at -10. Keep it above the ground's value.
inline constexpr int kFieldSortingLayer = 0;
// A physics layer rather than a sorting layer; Layer::kObstacle takes its value from here, so it
// must not collide with the other numbers in Layer.
inline constexpr int kObstacleLayer = 13;
// Also a physics layer, passed on as Layer::kPickup.
inline constexpr int kPickUpLayer = 10;

// Pick-ups fly to the hero once its pick-up capsule reaches them; the pool name
// is also their tag.
struct PickUpPool {
    // The same text is written again in Pool. They are separate literals, so the compiler does not
    // notice when one is renamed without the other.
    const char* name;
    const char* sprite;
    float radius;
    int count;
};

// The row count is part of the type: a sixth row needs 5 raised as well, or the build fails.
// Raising the count without adding a row compiles, but leaves a zeroed entry whose name is null.
inline constexpr std::array<PickUpPool, 5> kPickUpPools{{
    {.name = "ExpWhite", .sprite = "battle/gem_0", .radius = 6.0f, .count = 150},
    {.name = "ExpYellow", .sprite = "battle/gem_1", .radius = 6.0f, .count = 80},
    {.name = "ExpRed", .sprite = "battle/gem_2", .radius = 7.0f, .count = 40},
    {.name = "HPPotion", .sprite = "battle/potion", .radius = 7.0f, .count = 5},
    {.name = "LootBox", .sprite = "battle/loot_box", .radius = 8.0f, .count = 5},
}};

// Short-lived effects that fade and return to their pool by themselves.
struct EffectPool {
    // Has to equal its Pool constant, as with the pick-ups.
    const char* name;
    const char* sprite;
    // Seconds at full opacity before the fade. DestroyObject reads a showTime of 0 as "no fade",
    // so an effect that ends by itself needs a value other than 0.
    float showTime;
    // Alpha lost per second: a speed of 4 takes a quarter of a second from opaque to gone.
    float fadeoutSpeed;
    int count;
};

// A spark lives 0.1 s plus a fade of 1 / 6 s, about 0.27 s in all. Thirty copies therefore cover
// roughly 112 sparks a second before one would be needed again while still showing.
inline constexpr std::array<EffectPool, 1> kEffectPools{{
    {.name = "HitEffect", .sprite = "battle/hit_spark", .showTime = 0.1f, .fadeoutSpeed = 6.0f, .count = 30},
}};

struct ChaseCameraSettings {
    // Share of the remaining gap closed per second, multiplied by the step time: 5 at a step of
    // 0.02 s closes a tenth of the gap per step.
    float chasingSpeed;
    // The limits go to std::clamp, which requires each minimum to be no greater than its maximum;
    // a reversed pair is undefined behaviour.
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

// A pivot y of 0.15 leaves 15 percent of the picture's height below the object's position, so the
// base of the art can overlap the ground in front of the foot line.
struct ObstacleKind {
    const char* sprite;
    engine::Vec2 pivot;      // the foot line of the art, fraction from its bottom-left
    engine::Vec2 footprint;  // solid box centred on the foot line
};

struct GroundSettings {
    // Columns, rows and edgeGap are all chosen against this size, so changing it means working
    // those out again.
    float tileSize;    // ground_N tiles are 128 units square
    // 9 x 128 = 1152 units, which is 256 more than a centred view needs on each side.
    int columns;       // 9 x 128 covers the 640-wide view plus a tile of slack each side
    // 7 x 128 = 896 units, 268 more than a centred view needs above and below.
    int rows;          // 7 x 128 covers the 360-high view likewise
    int groundSprites; // battle/ground_0 .. ground_{n-1}
    unsigned seed;     // the layout of the endless field
    // With 9 x 7 = 63 tiles and a chance of 0.4, about 25 obstacles stand on the laid-out tiles on
    // average, fewer near the start.
    float obstacleChance;  // per tile, at most one obstacle a tile
    int clearTiles;    // tiles around the start kept free of obstacles
    // At 24, neighbouring footprints stay at least 48 units apart, just wider than the 44-unit
    // diameter of the largest enemy collider radius, 22.
    float edgeGap;     // footprint to tile edge: two neighbours keep twice this between them
    std::array<ObstacleKind, 6> obstacles;
};

// The gap on both edges leaves 128 - 2 x 24 = 80 units of a tile for a footprint. The widest,
// ruin_1 at 46, still has 34 units to shift in; a footprint wider than 80 could not keep the gap.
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

// The covered area is the cell count times nodeSize. Halving nodeSize for finer paths also halves
// the reach unless width and depth are doubled, which makes four times the cells.
struct PathGridSettings {
    int width;          // cells along x: covers the spawn ring around the hero
    int depth;          // cells along y
    float nodeSize;
    // Added around obstacles, so it narrows passages from both sides: the 48-unit minimum between
    // neighbours shrinks to 48 - 2 x 6 = 36, a little over two cells.
    float obstacleMargin;  // keeps path followers' bodies off the obstacles
    // Bounds the search work done in one frame; a higher value finishes paths sooner at the price
    // of longer frames.
    int expansionsPerFrame;
};

// Covers 60 x 16 = 960 by 40 x 16 = 640 units with 2400 cells. A budget of 6000 expansions equals
// two and a half searches that expand each cell once.
inline constexpr PathGridSettings kPathGrid{
    .width = 60,
    .depth = 40,
    .nodeSize = 16.0f,
    .obstacleMargin = 6.0f,
    .expansionsPerFrame = 6000,
};

// Sizes and positions here are in canvas units, before canvasScale: 100 joystick units appear as
// 80 on screen at a scale of 0.8.
struct JoystickSettings {
    float canvasScale;         // on-screen units per joystick unit
    engine::Vec2 areaSize;     // the touch area at the bottom-left, canvas units
    engine::Vec2 basePosition; // the base's rest point, canvas units
};

// The rest point lies inside the touch area (110 of 384 across, 95 of 270 up); keep it there when
// resizing the area.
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
// Layer numbers have to stay distinct, as two roles sharing one could not be told apart by layer.
// In use here are 3, 6, 7, 9, 10, 11, 12 and 13.
inline constexpr int kPlayer = 3;
inline constexpr int kEnemy = 6;  // walks the grid: follows A* paths, blocked by obstacles
// Separate from kEnemy because walkers are blocked by obstacles; moving a row from one layer to
// the other changes how it is treated, not just its label.
inline constexpr int kFlyingEnemy = 7;
inline constexpr int kPlayerAttack = 9;
inline constexpr int kPickup = kPickUpLayer;
inline constexpr int kPlayerSensor = 11;
inline constexpr int kGhost = 12;  // the hero while invulnerable: enemies pass through
inline constexpr int kObstacle = kObstacleLayer;
}  // namespace Layer

// Sorting layers: figures stand on the field with the obstacles; texts float over all.
namespace Sorting {
// Shares the obstacles' layer on purpose: y-sorting decides between objects of one layer, so a
// figure in a layer of its own would no longer pass behind trees.
inline constexpr int kFigures = kFieldSortingLayer;
// Comes to 6. A higher layer wins over y-sorting, so a text stays readable even when a figure
// stands lower on the field.
inline constexpr int kTexts = kFieldSortingLayer + 6;
}  // namespace Sorting

namespace Tag {
// Tags are compared as text, so an object's tag has to match exactly, including case. The views
// point at string literals and stay valid for the whole run.
inline constexpr std::string_view kWeapon = "Weapon";
inline constexpr std::string_view kEnemy = "Enemy";
inline constexpr std::string_view kMagnetic = "Magnetic";
inline constexpr std::string_view kBlackHoleArea = "BlackHoleArea";
inline constexpr std::string_view kExplosionDead = "ExplosionDead";
}  // namespace Tag

// ---- Pools: names double as object names and pick-up tags --------------------

namespace Pool {
// The five names from here to kHPPotion repeat the rows of kPickUpPools.
inline constexpr std::string_view kExpWhite = "ExpWhite";
inline constexpr std::string_view kExpYellow = "ExpYellow";
inline constexpr std::string_view kExpRed = "ExpRed";
inline constexpr std::string_view kLootBox = "LootBox";
inline constexpr std::string_view kHPPotion = "HPPotion";
// This and kFairyDust belong to kCurrencyDropPools.
inline constexpr std::string_view kHolyWater = "HolyWater";
inline constexpr std::string_view kFairyDust = "FairyDust";
// The two text pools have no table row; their styles and pool size are in PopupTexts.
inline constexpr std::string_view kDamageText = "DamageText";
inline constexpr std::string_view kRecoveryHPText = "RecoveryHPText";
// Matches the single row of kEffectPools, while the next three names match kEnemyEffectPools.
inline constexpr std::string_view kHitEffect = "HitEffect";
inline constexpr std::string_view kFreezingEffect = "FreezingEffect";
inline constexpr std::string_view kInstantKill = "InstantKill";
inline constexpr std::string_view kExplosion = "Explosion";
// Has no table row either; ProjectileSettings describes the pool.
inline constexpr std::string_view kProjectile = "Projectile";
}  // namespace Pool

// ---- Manager ------------------------------------------------------------------

struct ManagerSettings {
    int StageID = 1;
    float spawnoffset = 40.0f;
    // Position carries the meaning, so the order white, yellow, red must be kept: with {1, 2, 3},
    // index 2 makes a red gem worth 3.
    std::array<float, 3> gemValues{};  // white, yellow, red
    engine::Color namedColor{};
    engine::Color middleBossColor{};
    engine::Color BossColor{};
    float damageFlashSeconds = 0.0f;
    // Half the height of the view: 180 shows 360 units, and 640 across at 16:9. The ground's
    // column and row counts rely on this, so a larger value needs more tiles.
    float cameraOrthographicSize = 180.0f;
};

// All eight fields are spelled out, so editing a default in ManagerSettings has no effect on this
// constant.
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
    // Equals the row's position in kEnemies, from 0 to 27.
    int id = 0;
    std::string_view name;    // the table's Name: the pool and object name
    std::string_view sprite;
    // Multiplying can darken a channel but not brighten it while factors stay at or below 1: (1,
    // 0.5, 0.5) keeps red and halves green and blue, and white leaves the art unchanged.
    engine::Color color = engine::Color::White();  // multiplied into the art
    float modelScale = 1.0f;  // the art faces right; the facing scales mirror it
    float colliderRadius = 8.0f;
    // The picture does not decide this: rows 6 and 25 both use enemy_ghost, yet 6 flies and 25
    // keeps the walking default.
    int layer = Layer::kEnemy;
    // Trades start-up cost against growth during a wave. The table asks for 22 x 16 + 6 x 1 = 358
    // copies; the six single ones are the rows with boss art.
    int poolCount = 16;  // copies made up front; the pool grows when a wave needs more
    bool invisible = false;
    bool hasWalkFlag = true;
    bool HideAnim = false;
    bool isFixedDir = false;
    bool fixedMoveSPD = false;
    // Has meaning together with fixedMoveSPD, so set both in a row that needs a speed of its own.
    float editorSPD = 0.0f;  // kept when fixedMoveSPD
    bool isIgnoreKnockBack = false;
};

// A function despite its k prefix. Alpha is fixed at 1, so a tint cannot make an enemy
// transparent, and being constexpr lets it be called inside the constant table below.
inline constexpr engine::Color kTint(float r, float g, float b) { return {r, g, b, 1.0f}; }

// Rows are in id order without gaps, so add new ones at the end and raise 28 to match. Fields a
// row leaves out take the defaults of EnemyTemplate, which means that editing a default changes
// those rows too. Names have to agree with the enemy table character for character. Whole-number
// radii such as 7 are accepted for a float because they are constants it can hold exactly.
inline constexpr std::array<EnemyTemplate, 28> kEnemies{{
    {.id = 0, .name = "초록 슬라임", .sprite = "enemies/enemy_slime", .colliderRadius = 7, .poolCount = 16},
    {.id = 1, .name = "굶주린 박쥐", .sprite = "enemies/enemy_bat", .colliderRadius = 7, .layer = Layer::kFlyingEnemy,
     .poolCount = 16},
    {.id = 2, .name = "해골 병사", .sprite = "enemies/enemy_skeleton", .colliderRadius = 8, .poolCount = 16},
    {.id = 3, .name = "독버섯 괴물", .sprite = "enemies/enemy_mushroom", .colliderRadius = 8, .poolCount = 16},
    {.id = 4, .name = "떠돌이 들개", .sprite = "enemies/enemy_wolf", .color = kTint(0.85f, 0.7f, 0.55f),
     .modelScale = 0.9f, .colliderRadius = 9, .poolCount = 16},
    {.id = 5, .name = "늪지 고블린", .sprite = "enemies/enemy_goblin", .colliderRadius = 8, .poolCount = 16},
    {.id = 6, .name = "떠도는 망령", .sprite = "enemies/enemy_ghost", .colliderRadius = 8,
     .layer = Layer::kFlyingEnemy, .poolCount = 16, .invisible = true},
    {.id = 7, .name = "묘지 구울", .sprite = "enemies/enemy_goblin", .color = kTint(0.6f, 0.7f, 0.6f),
     .modelScale = 1.1f, .colliderRadius = 9, .poolCount = 16},
    {.id = 8, .name = "오크 전사", .sprite = "enemies/enemy_goblin", .color = kTint(0.7f, 0.9f, 0.6f),
     .modelScale = 1.25f, .colliderRadius = 10, .poolCount = 16},
    {.id = 9, .name = "그림자 늑대", .sprite = "enemies/enemy_wolf", .color = kTint(0.45f, 0.4f, 0.6f),
     .colliderRadius = 10, .poolCount = 16},
    {.id = 10, .name = "돌 골렘", .sprite = "enemies/enemy_golem", .colliderRadius = 12, .poolCount = 16,
     .isIgnoreKnockBack = true},
    {.id = 11, .name = "저주받은 기사", .sprite = "enemies/enemy_skeleton", .color = kTint(0.55f, 0.5f, 0.75f),
     .modelScale = 1.2f, .colliderRadius = 10, .poolCount = 16},
    {.id = 12, .name = "화염 임프", .sprite = "enemies/enemy_imp", .colliderRadius = 8, .poolCount = 16},
    {.id = 13, .name = "뼈 비룡", .sprite = "enemies/enemy_bat", .color = kTint(0.9f, 0.88f, 0.8f),
     .modelScale = 1.5f, .colliderRadius = 11, .layer = Layer::kFlyingEnemy, .poolCount = 16},
    {.id = 14, .name = "심연의 눈", .sprite = "enemies/enemy_ghost", .color = kTint(0.7f, 0.45f, 0.9f),
     .modelScale = 1.2f, .colliderRadius = 10, .layer = Layer::kFlyingEnemy, .poolCount = 16},
    {.id = 15, .name = "슬라임 왕", .sprite = "enemies/boss_mid_0", .modelScale = 0.6f, .colliderRadius = 18,
     .poolCount = 1},
    {.id = 16, .name = "해골 군주", .sprite = "enemies/boss_final_0", .modelScale = 0.55f, .colliderRadius = 22,
     .poolCount = 1},
    {.id = 17, .name = "가시 멧돼지", .sprite = "enemies/enemy_wolf", .color = kTint(0.75f, 0.5f, 0.4f),
     .colliderRadius = 10, .poolCount = 16},
    {.id = 18, .name = "맹독 거미", .sprite = "enemies/enemy_spider", .colliderRadius = 10, .poolCount = 16},
    {.id = 19, .name = "흡혈 박쥐", .sprite = "enemies/enemy_bat", .color = kTint(1.0f, 0.5f, 0.5f),
     .modelScale = 1.15f, .colliderRadius = 8, .layer = Layer::kFlyingEnemy, .poolCount = 16},
    {.id = 20, .name = "독안개 마녀", .sprite = "enemies/boss_mid_1", .modelScale = 0.6f, .colliderRadius = 18,
     .poolCount = 1},
    {.id = 21, .name = "오우거 족장", .sprite = "enemies/boss_final_1", .modelScale = 0.55f, .colliderRadius = 22,
     .poolCount = 1},
    {.id = 22, .name = "광전사 오우거", .sprite = "enemies/enemy_golem", .color = kTint(1.0f, 0.6f, 0.5f),
     .modelScale = 1.1f, .colliderRadius = 12, .poolCount = 16},
    {.id = 23, .name = "유령 기사", .sprite = "enemies/enemy_ghost", .color = kTint(0.6f, 0.8f, 1.0f),
     .modelScale = 1.25f, .colliderRadius = 10, .layer = Layer::kFlyingEnemy, .poolCount = 16},
    {.id = 24, .name = "타락한 천사", .sprite = "enemies/enemy_imp", .color = kTint(0.85f, 0.85f, 1.0f),
     .modelScale = 1.2f, .colliderRadius = 9, .layer = Layer::kFlyingEnemy, .poolCount = 16},
    {.id = 25, .name = "공허의 사도", .sprite = "enemies/enemy_ghost", .color = kTint(0.45f, 0.3f, 0.6f),
     .modelScale = 1.3f, .colliderRadius = 10, .poolCount = 16},
    {.id = 26, .name = "서리 거인", .sprite = "enemies/boss_mid_2", .modelScale = 0.6f, .colliderRadius = 18,
     .poolCount = 1},
    {.id = 27, .name = "황혼의 군주", .sprite = "enemies/boss_final_3", .modelScale = 0.55f, .colliderRadius = 22,
     .poolCount = 1},
}};

// ---- Drops and effects besides the shared ones ---------------------------------------

inline constexpr std::array<PickUpPool, 2> kCurrencyDropPools{{
    {.name = "HolyWater", .sprite = "battle/holy_water_drop", .radius = 6.0f, .count = 5},
    {.name = "FairyDust", .sprite = "battle/fairy_dust_drop", .radius = 6.0f, .count = 5},
}};

// Showing plus fading gives 1.5 + 1/3 = 1.83 s for FreezingEffect, 0.25 + 0.25 = 0.5 s for
// InstantKill and 0.3 + 1/3 = 0.63 s for Explosion. Two rows share the hit_spark picture, so the
// name, not the sprite, tells the pools apart.
inline constexpr std::array<EffectPool, 3> kEnemyEffectPools{{
    {.name = "FreezingEffect", .sprite = "battle/hit_spark", .showTime = 1.5f, .fadeoutSpeed = 3.0f, .count = 10},
    {.name = "InstantKill", .sprite = "battle/slash", .showTime = 0.25f, .fadeoutSpeed = 4.0f, .count = 10},
    {.name = "Explosion", .sprite = "battle/hit_spark", .showTime = 0.3f, .fadeoutSpeed = 3.0f, .count = 10},
}};

// ---- Pop-up texts -----------------------------------------------------------------

struct PopupTextStyle {
    engine::Color color = engine::Color::White();
    float size = 20.0f;
};

// The five styles carry a colour and a size each, while debuff texts get just a size here. The
// movement and fade values are common to them all.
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
    // At full opacity for 0.45 s, then faded over 1 / 2.5 = 0.4 s: a text lasts about 0.85 s, and
    // 80 copies cover some 94 texts a second.
    float showTime = 0.45f;
    float fadeoutSpeed = 2.5f;
    int poolCount = 80;
};

// The fields after headOffset are left out, so rise, timing and pool size come from the defaults
// in PopupTexts; change them there or add them here.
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
    // Shrinks the table's reach to field units: a reach of 1 at attackScale 1 gives 160 x 0.16 =
    // 25.6 units from the root.
    float scale = 1.0f;
    engine::Vec2 boxSize{1.0f, 1.0f};
};

struct HeroSettings {
    float modelScale = 1.0f;
    float bodyRadius = 7.0f;
    float mass = 5.0f;
    engine::Vec2 magneticRange{60.0f, 1.0f};
    // 170 is below half the view's height (180), so with the camera centred on the hero the whole
    // circle is on screen and targets are ones the player can see.
    float targetCheckerRadius = 170.0f;
    // Should stay beyond the view's corners, about 367 units from its centre (320 across, 180 up),
    // so that enemies are not moved while in sight.
    float playAreaRadius = 520.0f;  // enemies further away are brought back to the spawn edge
    AttackRoot onFoot;
    AttackRoot mounted;
    engine::Vec2 saddle;  // hero feet on the mount, from the mount's feet
    engine::Vec2 hpBarOffset;
    engine::Vec2 hpBarSize;
    // Share of the gap closed per second: at 60 frames a second, 4 closes about 6.7 percent per
    // frame.
    float petChasingSpeed = 4.0f;
    // A squared distance, as ChaseObject compares it without a square root: 600 means the pet
    // rests within about 24.5 units. Doubling the distance takes four times the value.
    float petFollowOffset = 600.0f;
    engine::Vec2 chasingTargetOffset;
};

// Both attack roots use the same scale, so riding does not change the reach; it lifts the hit box
// by 22 - 14 = 8 units.
inline constexpr HeroSettings kHero{
    .modelScale = 1.0f,
    .bodyRadius = 7.0f,
    .mass = 5.0f,
    .magneticRange = {60.0f, 1.0f},
    .targetCheckerRadius = 170.0f,
    .playAreaRadius = 520.0f,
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
    // Units per second: an arrow from the centre of the view passes its side edge, 320 units away,
    // in 0.8 s.
    float speed = 400.0f;
    float colliderRadius = 4.0f;
    int poolCount = 10;
};

// Takes all its values from the defaults of ProjectileSettings, so that struct is the place to
// tune arrows.
inline constexpr ProjectileSettings kProjectile{};

// ---- HUD and panels -----------------------------------------------------------------

namespace Hud {
inline constexpr int kPopupSortingOrder = 10;
inline constexpr TextStyle kLabel{.fontSize = 14.0f, .bold = true, .color = UiStyle::kCream};
inline constexpr TextStyle kSmallLabel{.fontSize = 11.0f, .bold = true, .color = UiStyle::kCream};

// The anchors span the full width, so size.x is added to the parent's width instead of replacing
// it: -12 keeps the bar a little short of the screen's sides at any width.
inline constexpr UiRect kExpBar{
    .anchorMin = {0.0f, 1.0f}, .anchorMax = {1.0f, 1.0f}, .position = {0.0f, -8.0f}, .size = {-12.0f, 12.0f}};
// Same height and y as the bar, so the text lies on top of it.
inline constexpr UiRect kExpPercent{.anchorMin = {0.5f, 1.0f}, .anchorMax = {0.5f, 1.0f}, .position = {0.0f, -8.0f},
                                    .size = {120.0f, 12.0f}};
// The left-hand pivot makes the 10 a margin from the screen edge, independent of the width;
// kEnemyCount mirrors it from the right.
inline constexpr UiRect kLevel{.anchorMin = {0.0f, 1.0f}, .anchorMax = {0.0f, 1.0f}, .pivot = {0.0f, 0.5f},
                               .position = {10.0f, -26.0f}, .size = {80.0f, 18.0f}};
inline constexpr UiRect kTimer{.anchorMin = {0.5f, 1.0f}, .anchorMax = {0.5f, 1.0f}, .position = {0.0f, -30.0f},
                               .size = {100.0f, 22.0f}};
inline constexpr TextStyle kTimerStyle{.fontSize = 18.0f, .bold = true, .color = UiStyle::kCream};
inline constexpr UiRect kEnemyCount{.anchorMin = {1.0f, 1.0f}, .anchorMax = {1.0f, 1.0f}, .pivot = {1.0f, 0.5f},
                                    .position = {-10.0f, -26.0f}, .size = {120.0f, 18.0f}};
inline constexpr std::string_view kEnemyCountCaption = "처치";
// Hangs from its top-left corner at -40. The level label, 18 high and centred at -26, ends at -35,
// which leaves 5 units between them.
inline constexpr UiRect kCoolDownIcons{.anchorMin = {0.0f, 1.0f}, .anchorMax = {0.0f, 1.0f}, .pivot = {0.0f, 1.0f},
                                       .position = {10.0f, -40.0f}, .size = {200.0f, 22.0f}};
inline constexpr UiRect kWeaponSkill{.anchorMin = {1.0f, 0.0f}, .anchorMax = {1.0f, 0.0f},
                                     .position = {-50.0f, 50.0f}, .size = {64.0f, 40.0f}};
inline constexpr std::string_view kWeaponSkillLabel = "스킬";
inline constexpr std::string_view kDamageFlash = "battle/vignette";

// Test panel (test play only).
inline constexpr UiRect kTestToggle{.anchorMin = {1.0f, 1.0f}, .anchorMax = {1.0f, 1.0f},
                                    .position = {-30.0f, -60.0f}, .size = {44.0f, 24.0f}};
// Holds seven rows of kTestRowHeight: 7 x 24 = 168 of the 170 units. An eighth row needs a taller
// panel.
inline constexpr UiRect kTestPanel{.anchorMin = {1.0f, 0.5f}, .anchorMax = {1.0f, 0.5f}, .pivot = {1.0f, 0.5f},
                                   .position = {-8.0f, 10.0f}, .size = {150.0f, 170.0f}};
inline constexpr float kTestRowHeight = 24.0f;
inline constexpr float kSpawnKnockBackStep = 1.0f;

// Panels over the battle.
inline constexpr UiRect kPanel{.size = {300.0f, 190.0f}};
inline constexpr UiRect kTitle{.anchorMin = {0.5f, 1.0f}, .anchorMax = {0.5f, 1.0f}, .position = {0.0f, -2.0f},
                               .size = {220.0f, 44.0f}};
inline constexpr UiRect kTitleText{.position = {0.0f, 4.0f}, .size = {160.0f, 24.0f}};
inline constexpr TextStyle kTitleStyle{.fontSize = 16.0f, .bold = true, .color = UiStyle::kCream};
inline constexpr UiRect kMessage{.position = {0.0f, 12.0f}, .size = {260.0f, 60.0f}};
// Anchored to the bottom edge, so it keeps its distance from that edge when a panel's height
// changes.
inline constexpr UiRect kBottomButton{.anchorMin = {0.5f, 0.0f}, .anchorMax = {0.5f, 0.0f},
                                      .position = {0.0f, 34.0f}, .size = {130.0f, 38.0f}};

inline constexpr std::string_view kLevelUpTitle = "레벨 업!";
inline constexpr std::string_view kSkipLabel = "건너뛰기";

inline constexpr std::string_view kContinueTitle = "쓰러졌습니다";
inline constexpr std::string_view kContinueLabel = "이어하기";
inline constexpr UiRect kCountCircle{.position = {0.0f, 14.0f}, .size = {70.0f, 70.0f}};
inline constexpr TextStyle kCountStyle{.fontSize = 28.0f, .bold = true, .color = UiStyle::kCream};
inline constexpr UiRect kRestartCount{.position = {0.0f, 30.0f}, .size = {120.0f, 80.0f}};
inline constexpr TextStyle kRestartCountStyle{.fontSize = 56.0f, .bold = true, .color = UiStyle::kPaleGold};

// Gives just a size, so anchors, pivot and position come from the defaults of UiRect.
inline constexpr UiRect kResultPanel{.size = {340.0f, 270.0f}};
inline constexpr UiRect kFanfare{.anchorMin = {0.5f, 1.0f}, .anchorMax = {0.5f, 1.0f}, .position = {0.0f, 18.0f},
                                 .size = {300.0f, 56.0f}};
inline constexpr UiRect kMode{.anchorMin = {0.5f, 1.0f}, .anchorMax = {0.5f, 1.0f}, .position = {0.0f, -46.0f},
                              .size = {200.0f, 20.0f}};
// Stepping down by kResultRowSpacing puts the four rows at 48, 24, 0 and -24; at 20 units high
// they keep 4 between them. A fifth would land at -48, on the skill list.
inline constexpr float kResultFirstRowY = 48.0f;
inline constexpr float kResultRowSpacing = 24.0f;
inline constexpr engine::Vec2 kResultRowSize{240.0f, 20.0f};
inline constexpr std::array<std::string_view, 4> kResultRows{"플레이 시간", "최고 레벨", "처치한 몬스터", "획득 코인"};
inline constexpr UiRect kSkillList{.position = {0.0f, -42.0f}, .size = {260.0f, 24.0f}};
inline constexpr UiRect kDoubleCoin{.anchorMin = {0.5f, 0.0f}, .anchorMax = {0.5f, 0.0f},
                                    .position = {0.0f, 70.0f}, .size = {150.0f, 34.0f}};
inline constexpr std::string_view kDoubleCoinLabel = "코인 2배";
// Paired with kRetryButton: centres 150 apart and 130 wide leave a 20-unit gap, 280 units in total
// within the 340-wide result panel.
inline constexpr UiRect kLobbyButton{.anchorMin = {0.5f, 0.0f}, .anchorMax = {0.5f, 0.0f},
                                     .position = {-75.0f, 30.0f}, .size = {130.0f, 38.0f}};
inline constexpr UiRect kRetryButton{.anchorMin = {0.5f, 0.0f}, .anchorMax = {0.5f, 0.0f},
                                     .position = {75.0f, 30.0f}, .size = {130.0f, 38.0f}};
inline constexpr std::string_view kLobbyLabel = "로비로";
inline constexpr std::string_view kRetryLabel = "다시 하기";
}  // namespace Hud

}  // namespace battle_settings
