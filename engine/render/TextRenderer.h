#pragma once
// A label drawn in the world at its object's position, centred on it, through the camera.
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/DrawCommands.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class TextRenderer : public Behaviour {
public:
    std::string text;
    float fontSize = 16.0f;  // world units
    bool bold = true;
    Color color = Color::White();
    TextEffect effect{TextEffect::Kind::Outline, Color::Black(), 1.0f};
    int sortingLayer = 0;
    int sortingOrder = 0;

    void OnEnable() override;
    void OnDisable() override;

    // The box is sized generously and centred, so short labels need no measuring.
    TextDraw MakeDraw() const;
    static const std::vector<TextRenderer*>& Visible() { return visible_; }

private:
    inline static std::vector<TextRenderer*> visible_;
};

}  // namespace engine
