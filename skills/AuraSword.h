#pragma once
// The special attack on the battle's skill button: a fan of swords flies in over the
// hero, each sword hunts enemies for five hitting dashes, and once the last sword is
// gone the button's dial fills again over `coolDown` seconds. A launch only works with
// a full dial. The swords are scene objects of their own; the aura sits on the hero.
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/scene/GameObject.h"

namespace engine {
class Image;
}  // namespace engine

class AuraSwordChild;

class AuraSword : public engine::Behaviour {
public:
    static constexpr int kQuestIndex = 6;
    static constexpr float kFlyInRate = 3.0f;
    static constexpr float kFlyInEnd = 1.2f;

    std::vector<engine::Ref<AuraSwordChild>> child;
    std::vector<engine::ObjectHandle> childTr;
    std::vector<engine::ObjectHandle> InitPos;
    engine::Ref<engine::Image> skillButton;
    float coolDown = 120.0f;
    int lastQuantity = 0;
    int quantityCheck = 0;
    std::vector<engine::Vec2> SpawnPos;
    std::vector<float> InitRot;
    float castTime = 1.0f;
    float moveTime = 0.0f;
    int launchSound = -1;

    void TestButton(int quantity);
    void Init(int quantity);
    bool IsReady() const { return castTime >= 1.0f; }

    void Update() override;

private:
    void LayOut(int n);
    engine::Routine FlyIn(int n);
    void ShowDial();
};
