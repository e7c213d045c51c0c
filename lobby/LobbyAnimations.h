#pragma once
// The animation sets of the lobby's own figures, as controller data.
#include <memory>

#include "engine/anim/AnimatorController.h"

struct LobbyAnimations {
    // The accompanying pet on the lobby ground: its art under "Sprite"; "Jump" hops once.
    static std::shared_ptr<const engine::AnimatorController> Pet();
};
