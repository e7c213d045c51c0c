/*
 * Keeps a fixed block of ground tiles under a moving hero by recycling whole columns and rows.
 * Build places the tiles and lists each one both by column and by row; FixedUpdate compares the
 * hero with a reference point and shifts one line when the gap exceeds a tile. The lists are never
 * reordered: two counters mark the leftmost column and the topmost row, and walk round them as
 * rings.
 */
#include "battle/MapController.h"

#include "battle/BattleContext.h"
#include "engine/core/World.h"

using engine::Vec2;

MapController* MapController::Build(const battle_settings::GroundSettings& settings, Vec2 centre) {
    auto* map = engine::CreateObject("Map")->AddComponent<MapController>();
    map->layout = std::make_shared<ObstacleLayout>(settings);
    map->verticalField = map->horizontalField = settings.tileSize;
    map->gridX.resize(settings.columns);
    map->gridY.resize(settings.rows);
    const Vec2 middle = map->layout->TileCentre(map->layout->TileAt(centre));
    // Centres the block: three columns give offsets of -1, 0 and 1 tiles. Rows start at the top,
    // so y falls as the row index grows.
    const Vec2 firstOffset{-(settings.columns - 1) * 0.5f, (settings.rows - 1) * 0.5f};
    for (int row = 0; row < settings.rows; ++row) {
        for (int column = 0; column < settings.columns; ++column) {
            const Vec2 at = middle + Vec2{firstOffset.x + column, firstOffset.y - row} * settings.tileSize;
            MapTile* tile = MapTile::Create(*map->transform(), at);
            tile->Refresh(*map->layout);
            map->gridX[column].grid.emplace_back(tile);
            map->gridY[row].grid.emplace_back(tile);
        }
    }
    return map;
}

void MapController::Start() {
    width = verticalField;
    height = horizontalField;
    const engine::GameObject* hero = BattleContext::CurrentHero();
    fixedPos = hero ? hero->transform().position() : transform()->position();
}

void MapController::FixedUpdate() {
    const engine::GameObject* hero = BattleContext::CurrentHero();
    if (!hero) return;
    calculatePos = hero->transform().position();
    disX = calculatePos.x - fixedPos.x;
    disY = calculatePos.y - fixedPos.y;
    // The chain allows one shift per step, x before y; a diagonal crossing is finished on the next
    // step.
    if (disX < -width) {
        ShiftLeft();
    } else if (disX > width) {
        ShiftRight();
    } else if (disY < -height) {
        ShiftDown();
    } else if (disY > height) {
        ShiftUp();
    }
}

// The reference point moves by exactly one tile: set to the hero, it would carry
// each step's overshoot along and the block would drift off the hero.
void MapController::ShiftLeft() {
    // The rightmost column sits just before the leftmost in the ring, so the counter steps back
    // first and that column becomes the new left edge.
    verticalCount = Wrap(verticalCount - 1, static_cast<int>(gridX.size()));
    Move(gridX[verticalCount], {-verticalField * gridX.size(), 0.0f});
    fixedPos.x -= width;
}

void MapController::ShiftRight() {
    // With tiles of 100 at -100, 0 and 100, the column at -100 moves by 300 to 200, and the next
    // one becomes the leftmost.
    Move(gridX[verticalCount], {verticalField * gridX.size(), 0.0f});
    verticalCount = Wrap(verticalCount + 1, static_cast<int>(gridX.size()));
    fixedPos.x += width;
}

void MapController::ShiftDown() {
    Move(gridY[horizontalCount], {0.0f, -horizontalField * gridY.size()});
    horizontalCount = Wrap(horizontalCount + 1, static_cast<int>(gridY.size()));
    fixedPos.y -= height;
}

void MapController::ShiftUp() {
    horizontalCount = Wrap(horizontalCount - 1, static_cast<int>(gridY.size()));
    Move(gridY[horizontalCount], {0.0f, horizontalField * gridY.size()});
    fixedPos.y += height;
}

void MapController::Move(MapInfo& line, Vec2 offset) {
    for (const engine::Ref<MapTile>& tile : line.grid) {
        if (!tile) continue;
        tile->transform()->SetPosition(tile->transform()->position() + offset);
        // Refresh reads the tile's position, so it must come after the move.
        if (layout) tile->Refresh(*layout);
    }
}

// The added count handles negatives: -1 of 3 gives -1 + 3 = 2. The count must be above zero.
int MapController::Wrap(int index, int count) { return (index % count + count) % count; }
