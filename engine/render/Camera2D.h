#pragma once
// The orthographic view: the object's position is the centre of the view and
// `orthographicSize` world units fill half the canvas height.
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {

class Camera2D : public Behaviour {
public:
    static constexpr float kDefaultOrthographicSize = 180.0f;

    float orthographicSize = kDefaultOrthographicSize;

    static Camera2D* main();
    void OnEnable() override;
    void OnDisable() override;

private:
    inline static std::vector<Camera2D*> cameras_;
};

}  // namespace engine
