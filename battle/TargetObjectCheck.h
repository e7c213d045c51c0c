#pragma once
// The hero's detection ring: keeps the enemies inside its trigger area, finds the
// nearest one every frame for aiming and publishes the enemies in range.
#include <limits>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

class TargetObjectCheck : public engine::Behaviour {
public:
    std::vector<engine::ObjectHandle> enemyList;
    engine::ObjectHandle tr;  // distances are measured from here; its own object when unset
    engine::ObjectHandle nearestEnemy;
    float closerDistSqr = std::numeric_limits<float>::infinity();
    int enemyCount = 0;
    float dist = 0.0f;  // of the last enemy examined by the last scan, not the nearest
    std::string enemy = "Enemy";

    void OnEnable() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    void AddEnemy(engine::GameObject& target);
    // Also for an enemy that dies inside the ring.
    void RemoveEnemy(engine::GameObject& target);

private:
    void ScanNearest();
    engine::Routine ScanEveryFrame();
    engine::Vec2 Origin() const;
};
