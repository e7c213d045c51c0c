#pragma once
// The draw box's animation set, as controller data. The wooden box rattles, grows into
// the box of the drawn grade (iron from grade 2, golden at 4, crystal at 5) and bursts
// open; "Multie" picks the set's result state, whose end starts the reveal of the
// eleven tiles, over the single result, whose end offers the buttons.
//
// Parts below the animated object: "Stage" with "Glow", "Burst" and "Shaker" holding
// the four closed boxes and the opened one; "Reveal" holds the single result.
#include <memory>

#include "engine/anim/AnimatorController.h"

struct DrawBoxAnimation {
    static std::shared_ptr<const engine::AnimatorController> Controller();
};
