#pragma once
// A number or word that pops up over a figure and drifts upwards (damage, heals,
// "Miss", debuff names). Its object comes from a text pool and returns by itself.
#include <string>
#include <string_view>

#include "engine/math/Vec2.h"
#include "engine/render/Color.h"
#include "engine/scene/Behaviour.h"

class PopupText : public engine::Behaviour {
public:
    float riseDistance = 14.0f;
    float riseSpeed = 2.5f;

    // Takes a text object from the pool and shows it at `at`.
    static void Show(std::string_view pool, std::string text, engine::Vec2 at, engine::Color color, float size);

    void OnEnable() override;
    void Update() override;

private:
    engine::Vec2 start_;
    float progress_ = 0.0f;
};
