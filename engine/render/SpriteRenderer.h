#pragma once
// Draws one sprite at its object's transform. The outline is driven through the
// material-style properties "_Outline" (0/1), "_OutlineColor" and "_OutlineSize".
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatedPropertyTarget.h"
#include "engine/render/Color.h"
#include "engine/render/DrawCommands.h"
#include "engine/render/SpriteName.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace engine {

// A second picture drawn with a sprite at its position plus `offset`, unturned and
// unmirrored, on its own sorting layer: a figure's ground shadow, at no extra object.
struct Underlay {
    SpriteName sprite;
    Vec2 offset;
    Vec2 scale{1.0f, 1.0f};
    int sortingLayer = 0;
};

class SpriteRenderer : public Behaviour, public AnimatedPropertyTarget {
public:
    SpriteName sprite;
    Color color = Color::White();
    Color tint = Color::Black();  // added to the art; black adds nothing
    bool flipX = false;
    Vec2 pivot{0.5f, 0.5f};
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool ySort = false;  // lower on screen draws in front, within the same layer and order
    // With ySort, the y sorted by: this object's, or that of `sortAnchor` (the feet of a
    // figure made of parts), lowered by `sortBias` to keep the parts in their order.
    ObjectHandle sortAnchor;
    float sortBias = 0.0f;
    Outline outline;
    std::optional<Underlay> underlay;
    // Set by a SpriteView above: the UI paints this renderer, the world pass skips it.
    bool drawnByUi = false;

    void SetFloat(std::string_view property, float value);
    void SetColor(std::string_view property, Color value);
    float GetFloat(std::string_view property) const;

    // Clips animate "color", "tint", "sprite" and "flipX".
    void SetAnimatedFloat(std::string_view name, float value) override;
    void SetAnimatedColor(std::string_view name, const Color& value) override;
    void SetAnimatedSprite(std::string_view name, std::string_view value) override;

    void OnEnable() override;
    void OnDisable() override;

    // The sprite's draw and then the underlay's, when there is one; returns how many.
    int MakeDraws(std::array<SpriteDraw, 2>& out) const;
    static const std::vector<SpriteRenderer*>& Visible() { return visible_; }

private:
    void FillDraw(const WorldPose& pose, SpriteDraw& draw) const;
    void FillUnderlayDraw(const WorldPose& pose, SpriteDraw& under) const;

    inline static std::vector<SpriteRenderer*> visible_;
};

}  // namespace engine
