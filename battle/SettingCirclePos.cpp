/*
 * Spaces the objects by equal angles in list order.
 */
#include "battle/SettingCirclePos.h"

#include <cmath>
#include <numbers>

void SettingCirclePos::Update() {
    const float count = static_cast<float>(objs.size());
    for (size_t i = 0; i < objs.size(); ++i) {
        // An empty entry keeps its angle, so the others do not shift.
        if (!objs[i]) continue;
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / count;
        objs[i]->transform().localPosition = {std::cos(angle) * disX, std::sin(angle) * disY};
    }
}
