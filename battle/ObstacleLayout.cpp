/*
 * Works out ground sprites and obstacles from a hash of the seed, the tile coordinate and a salt,
 * and stores nothing per tile. ObstacleAt first decides whether a tile holds an obstacle, then its
 * kind and its place. Blocks asks ObstacleAt again for the tiles near a square, so the path grid
 * and the drawn field agree as long as they use the same settings.
 */
#include "battle/ObstacleLayout.h"

#include <cmath>
#include <cstdlib>

using engine::GridCell;
using engine::Vec2;

namespace {

// A salt per property keeps the draws apart, so an obstacle's kind says nothing about its offset.
// Changing these values changes the layout of a given seed.
enum Salt : std::uint32_t { kGround = 1, kPresence, kKind, kOffsetX, kOffsetY };

// The 32-bit finaliser of MurmurHash3: every input bit reaches every output bit.
std::uint32_t Mix(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    h *= 0xc2b2ae35u;
    h ^= h >> 16;
    return h;
}

}  // namespace

GridCell ObstacleLayout::TileAt(Vec2 point) const {
    // Rounding to the nearest tile matches tiles centred on multiples of tileSize: with a size of
    // 10, x = 14 gives tile 1 and x = -6 gives tile -1.
    return {static_cast<int>(std::lround(point.x / settings_.tileSize)),
            static_cast<int>(std::lround(point.y / settings_.tileSize))};
}

Vec2 ObstacleLayout::TileCentre(GridCell tile) const {
    return Vec2{static_cast<float>(tile.x), static_cast<float>(tile.y)} * settings_.tileSize;
}

int ObstacleLayout::GroundSpriteAt(GridCell tile) const {
    return static_cast<int>(Hash(tile, kGround) % static_cast<std::uint32_t>(settings_.groundSprites));
}

std::optional<ObstaclePlacement> ObstacleLayout::ObstacleAt(GridCell tile) const {
    // Unit stays below 1, so a chance of 1 fills each tile outside the clear zone and a chance of
    // 0 fills none.
    if (IsClear(tile) || Unit(tile, kPresence) >= settings_.obstacleChance) return std::nullopt;
    const int kind = static_cast<int>(Hash(tile, kKind) % settings_.obstacles.size());
    const Vec2 footprint = settings_.obstacles[kind].footprint;
    // How far the foot may move from the tile's centre on each axis. A tile of 100, a footprint of
    // 20 and a gap of 10 leave 50 - 10 - 10 = 30, so the offset runs from -30 up to just under 30.
    // The footprint plus both gaps must fit in the tile, or the gap is lost.
    const Vec2 room = Vec2{settings_.tileSize, settings_.tileSize} * 0.5f - footprint * 0.5f -
                      Vec2{settings_.edgeGap, settings_.edgeGap};
    const Vec2 offset{(Unit(tile, kOffsetX) * 2.0f - 1.0f) * room.x, (Unit(tile, kOffsetY) * 2.0f - 1.0f) * room.y};
    return ObstaclePlacement{.kind = kind, .foot = TileCentre(tile) + offset};
}

bool ObstacleLayout::Blocks(Vec2 centre, float halfSize, float margin) const {
    const float reach = halfSize + margin;
    // An obstacle stays inside its own tile, so the tiles under the grown square are the only ones
    // to ask.
    const GridCell low = TileAt(centre - Vec2{reach, reach});
    const GridCell high = TileAt(centre + Vec2{reach, reach});
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const std::optional<ObstaclePlacement> obstacle = ObstacleAt({x, y});
            if (!obstacle) continue;
            // Growing the footprint by the square's reach turns the overlap test into a point
            // test. Edges that merely touch do not block.
            const Vec2 half = settings_.obstacles[obstacle->kind].footprint * 0.5f + Vec2{reach, reach};
            const Vec2 gap = centre - obstacle->foot;
            if (std::abs(gap.x) < half.x && std::abs(gap.y) < half.y) return true;
        }
    }
    return false;
}

std::uint32_t ObstacleLayout::Hash(GridCell tile, std::uint32_t salt) const {
    // The coordinates go in one after the other with a mix between them, so (1, 2) and (2, 1) hash
    // differently. Negative coordinates wrap to unsigned, which is well defined.
    std::uint32_t h = Mix(settings_.seed ^ salt * 0x9e3779b9u);
    h = Mix(h ^ static_cast<std::uint32_t>(tile.x));
    return Mix(h ^ static_cast<std::uint32_t>(tile.y) * 0x27d4eb2fu);
}

float ObstacleLayout::Unit(GridCell tile, std::uint32_t salt) const {
    // A float holds 24 bits exactly, so the result never rounds up to 1.
    return static_cast<float>(Hash(tile, salt) >> 8) / static_cast<float>(1u << 24);
}

bool ObstacleLayout::IsClear(GridCell tile) const {
    return std::abs(tile.x) <= settings_.clearTiles && std::abs(tile.y) <= settings_.clearTiles;
}
