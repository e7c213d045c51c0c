#pragma once
// One ground tile of the endless field with its obstacle slot. Laid out anew
// from the tile coordinate whenever the map moves it.
#include "battle/ObstacleLayout.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

class MapTile : public engine::Behaviour {
public:
    // A tile object with its ground sprite and an obstacle child.
    static MapTile* Create(engine::Transform& parent, engine::Vec2 centre);

    void Refresh(const ObstacleLayout& layout);

    engine::GameObject* obstacle() const { return obstacle_.get(); }

private:
    engine::Ref<engine::SpriteRenderer> ground_;
    engine::ObjectHandle obstacle_;
};
