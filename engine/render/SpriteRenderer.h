#pragma once
// Draws one sprite at its object's transform. The outline is driven through the
// material-style properties "_Outline" (0/1), "_OutlineColor" and "_OutlineSize".
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/DrawCommands.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class SpriteRenderer : public Behaviour {
public:
    std::string sprite;
    Color color = Color::White();
    Color tint = Color::Black();  // added to the art; black adds nothing
    bool flipX = false;
    Vec2 pivot{0.5f, 0.5f};
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool ySort = false;  // lower on screen draws in front, within the same layer and order
    Outline outline;

    void SetFloat(std::string_view property, float value);
    void SetColor(std::string_view property, Color value);
    float GetFloat(std::string_view property) const;

    void OnEnable() override;
    void OnDisable() override;

    SpriteDraw MakeDraw() const;
    static const std::vector<SpriteRenderer*>& Visible() { return visible_; }

private:
    inline static std::vector<SpriteRenderer*> visible_;
};

}  // namespace engine
