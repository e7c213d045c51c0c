#pragma once
// The battle scene's editor-set values, as plain data in one place.
#include <array>

#include "engine/math/Vec2.h"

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

}  // namespace battle_settings
