#pragma once
// Fades, disables or hides from pointers a whole subtree at once.
#include "engine/scene/Behaviour.h"

namespace engine {

class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine
