#pragma once
// How defence softens a blow, for the hero and the enemies alike: DEF 1000 halves it.
struct Defence {
    static constexpr float kConstant = 1000.0f;

    static float Apply(float damage, float def) { return damage * (1.0f - def / (def + kConstant)); }
};
