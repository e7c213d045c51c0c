#pragma once
// Draws one sprite at its object's transform. The outline is driven through the
// material-style properties "_Outline" (0/1), "_OutlineColor" and "_OutlineSize".
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatedPropertyTarget.h"
#include "engine/render/Color.h"
#include "engine/render/DrawCommands.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class SpriteRenderer : public Behaviour, public AnimatedPropertyTarget {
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

    // Clips animate "color", "tint", "sprite" and "flipX".
    void SetAnimatedFloat(std::string_view name, float value) override;
    void SetAnimatedColor(std::string_view name, const Color& value) override;
    void SetAnimatedSprite(std::string_view name, std::string_view value) override;

    void OnEnable() override;
    void OnDisable() override;

    SpriteDraw MakeDraw() const;
    static const std::vector<SpriteRenderer*>& Visible() { return visible_; }

private:
    inline static std::vector<SpriteRenderer*> visible_;
};

}  // namespace engine
