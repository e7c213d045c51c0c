#pragma once
// A number or word that pops up over a figure (damage, heals, "Miss", debuff names):
// it rises, stays a moment, fades and goes back to its pool.
#include <string>
#include <string_view>

#include "engine/math/Vec2.h"
#include "engine/render/Color.h"
#include "engine/scene/Behaviour.h"

class PopupText : public engine::Behaviour {
public:
    std::string poolName;
    float riseDistance = 14.0f;
    float riseSpeed = 2.5f;
    float showTime = 0.45f;
    float fadeoutSpeed = 2.5f;

    // Takes a text object from the pool and shows it at `at`.
    static void Show(std::string_view pool, std::string text, engine::Vec2 at, engine::Color color, float size);

    void OnEnable() override;

private:
    engine::Routine RiseAndFade();
};
