#pragma once
// Where the endless field's obstacles stand: at most one per ground tile, chosen
// by a hash of the tile's coordinates and a seed, so a tile looks the same each
// time it comes back and the battle's random draws are left alone. Obstacles keep
// a gap to their tile's edges, which leaves a way around every one of them.
#include <cstdint>
#include <optional>

#include "battle/BattleSettings.h"
#include "engine/path/GridGraph.h"

struct ObstaclePlacement {
    int kind = 0;       // index into the settings' obstacle kinds
    engine::Vec2 foot;  // world position of the foot line's centre
};

class ObstacleLayout {
public:
    explicit ObstacleLayout(const battle_settings::GroundSettings& settings) : settings_(settings) {}

    const battle_settings::GroundSettings& settings() const { return settings_; }

    // Tile (i, j) is centred on (i, j) x tileSize.
    engine::GridCell TileAt(engine::Vec2 point) const;
    engine::Vec2 TileCentre(engine::GridCell tile) const;
    int GroundSpriteAt(engine::GridCell tile) const;
    std::optional<ObstaclePlacement> ObstacleAt(engine::GridCell tile) const;
    // True when an obstacle's footprint, grown by `margin`, overlaps the square.
    bool Blocks(engine::Vec2 centre, float halfSize, float margin) const;

private:
    std::uint32_t Hash(engine::GridCell tile, std::uint32_t salt) const;
    float Unit(engine::GridCell tile, std::uint32_t salt) const;
    bool IsClear(engine::GridCell tile) const;

    battle_settings::GroundSettings settings_;
};
