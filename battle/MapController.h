#pragma once
// The endless ground: a block of tiles around the hero whose column or row that
// fell furthest behind moves to the front, one shift per physics step.
#include <memory>
#include <vector>

#include "battle/MapTile.h"

struct MapInfo {
    std::vector<engine::Ref<MapTile>> grid;
};

class MapController : public engine::Behaviour {
public:
    // The map object with columns x rows tiles around the lattice point nearest `centre`.
    static MapController* Build(const battle_settings::GroundSettings& settings, engine::Vec2 centre);

    std::vector<MapInfo> gridX;  // columns, left to right
    std::vector<MapInfo> gridY;  // rows, top to bottom
    float verticalField = 0.0f;
    float horizontalField = 0.0f;
    int verticalCount = 0;    // the column to move next
    int horizontalCount = 0;  // the row to move next
    float width = 0.0f;
    float height = 0.0f;
    engine::Vec2 fixedPos;
    float disX = 0.0f;
    float disY = 0.0f;
    engine::Vec2 calculatePos;

    std::shared_ptr<const ObstacleLayout> layout;

    void Start() override;
    void FixedUpdate() override;

private:
    void ShiftLeft();
    void ShiftRight();
    void ShiftDown();
    void ShiftUp();
    void Move(MapInfo& line, engine::Vec2 offset);
    static int Wrap(int index, int count);
};
