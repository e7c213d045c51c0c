#pragma once
// The loot box's animation set: one state per box tier ("WoodenBox" ... "CrystalBox"),
// each dropping the closed box in, rattling it, bursting it open in a ray of light and
// raising the result. Events: "PlaySound" (the effect id in intParameter) and "Reveal"
// when the result shows.
#include <memory>
#include <string_view>

#include "engine/anim/AnimatorController.h"

struct LootBoxAnimations {
    // Parts below the animator's object.
    static constexpr std::string_view kBoxPath = "Window/Stage/Box";
    static constexpr std::string_view kClosedPath = "Window/Stage/Box/Closed";
    static constexpr std::string_view kOpenPath = "Window/Stage/Box/Open";
    static constexpr std::string_view kRayPath = "Window/Stage/Ray";
    static constexpr std::string_view kResultPath = "Window/Stage/Result";
    static constexpr std::string_view kRevealEvent = "Reveal";
    static constexpr std::string_view kSoundEvent = "PlaySound";

    static std::shared_ptr<const engine::AnimatorController> Box();
};
