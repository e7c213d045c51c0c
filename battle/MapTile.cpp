/*
 * Holds one ground square and the obstacle that may stand on it. Create builds both objects once,
 * and Refresh redresses them for whichever cell the tile now covers, so a moved tile is reused
 * instead of rebuilt.
 */
#include "battle/MapTile.h"

#include <string>

#include "engine/core/World.h"

using battle_settings::kFieldSortingLayer;
using battle_settings::kGroundSortingLayer;
using battle_settings::kObstacleLayer;

MapTile* MapTile::Create(engine::Transform& parent, engine::Vec2 centre) {
    engine::GameObject* object = engine::CreateObject("Tile", &parent);
    object->transform().SetPosition(centre);
    auto* ground = object->AddComponent<engine::SpriteRenderer>();
    ground->sortingLayer = kGroundSortingLayer;

    engine::GameObject* obstacle = engine::CreateObject("Obstacle", &object->transform(), false);
    obstacle->layer = kObstacleLayer;
    auto* art = obstacle->AddComponent<engine::SpriteRenderer>();
    art->sortingLayer = kFieldSortingLayer;
    // Obstacles sort by height on the field, while the ground lies on its own layer beneath.
    art->ySort = true;
    obstacle->AddComponent<engine::BoxCollider2D>();

    MapTile* tile = object->AddComponent<MapTile>();
    tile->ground_ = ground;
    tile->obstacle_ = obstacle;
    return tile;
}

void MapTile::Refresh(const ObstacleLayout& layout) {
    // The cell comes from the tile's present position, so the tile must be placed before this
    // call.
    const engine::GridCell coordinate = layout.TileAt(transform()->position());
    ground_->sprite = "battle/ground_" + std::to_string(layout.GroundSpriteAt(coordinate));
    const std::optional<ObstaclePlacement> placement = layout.ObstacleAt(coordinate);
    if (!placement) {
        obstacle_->SetActive(false);
        return;
    }
    const battle_settings::ObstacleKind& kind = layout.settings().obstacles[placement->kind];
    auto* art = obstacle_->GetComponent<engine::SpriteRenderer>();
    art->sprite = kind.sprite;
    art->pivot = kind.pivot;
    // Create added this collider and the renderer, so neither lookup is checked.
    obstacle_->GetComponent<engine::BoxCollider2D>()->SetSize(kind.footprint);
    obstacle_->transform().SetPosition(placement->foot);
    // Enabled last, so the obstacle doesn't appear with the picture, size or place of its former
    // cell.
    obstacle_->SetActive(true);
}
