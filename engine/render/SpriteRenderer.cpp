/*
 * Turns a sprite's fields and its object's world pose into one or two draw records, and keeps the
 * list of enabled sprites. MakeDraws reads the pose once and hands it to both fill functions, so
 * sprite and underlay agree on where the object is. The property setters match names by string and
 * ignore those they do not know.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

namespace engine {

void SpriteRenderer::SetFloat(std::string_view property, float value) {
    if (property == "_Outline") outline.enabled = value != 0.0f;
    if (property == "_OutlineSize") outline.size = value;
}

void SpriteRenderer::SetColor(std::string_view property, Color value) {
    if (property == "_OutlineColor") outline.color = value;
}

float SpriteRenderer::GetFloat(std::string_view property) const {
    if (property == "_Outline") return outline.enabled ? 1.0f : 0.0f;
    if (property == "_OutlineSize") return outline.size;
    return 0.0f;
}

void SpriteRenderer::SetAnimatedFloat(std::string_view name, float value) {
    // A float track can pass through values between 0 and 1, so the flip happens halfway: 0.49
    // gives false, 0.5 gives true.
    if (name == "flipX") flipX = value >= 0.5f;
}

void SpriteRenderer::SetAnimatedColor(std::string_view name, const Color& value) {
    if (name == "color") color = value;
    if (name == "tint") tint = value;
}

void SpriteRenderer::SetAnimatedSprite(std::string_view, std::string_view value) { sprite = value; }

void SpriteRenderer::OnEnable() { visible_.push_back(this); }

void SpriteRenderer::OnDisable() { std::erase(visible_, this); }

// Every field is written: the caller's draws are reused from sprite to sprite.
void SpriteRenderer::FillDraw(const WorldPose& pose, SpriteDraw& draw) const {
    draw.sprite = sprite.Resolve();
    draw.space = Space::World;
    draw.position = pose.position;
    draw.rotation = pose.rotation;
    draw.scale = pose.scale;
    draw.flipX = flipX;
    draw.pivot = pivot;
    draw.color = color;
    draw.tint = tint;
    draw.outline = outline;
    // The bias comes off whichever y was picked: an anchor at 2.0 with a bias of 0.25 sorts at
    // 1.75.
    const float sortY = (sortAnchor ? sortAnchor->transform().position().y : draw.position.y) - sortBias;
    draw.sort = {sortingLayer, sortingOrder, ySort ? std::optional<float>(sortY) : std::nullopt};
    draw.clip.reset();
}

void SpriteRenderer::FillUnderlayDraw(const WorldPose& pose, SpriteDraw& under) const {
    under.sprite = underlay->sprite.Resolve();
    under.space = Space::World;
    // The offset is neither turned nor scaled with the object, so it stays the same in world
    // units.
    under.position = pose.position + underlay->offset;
    under.rotation = 0.0f;
    // The absolute value drops mirroring by negative scale: a pose scale of -2 and an underlay
    // scale of 0.5 give 1, not -1.
    under.scale = {std::abs(pose.scale.x) * underlay->scale.x, std::abs(pose.scale.y) * underlay->scale.y};
    under.flipX = false;
    under.pivot = SpriteDraw{}.pivot;
    // Just the alpha follows the sprite, so both fade together while a coloured sprite leaves the
    // underlay's own colours alone.
    under.color = {1.0f, 1.0f, 1.0f, color.a};
    under.tint = Color::Black();
    under.outline = {};
    under.sort = {underlay->sortingLayer, 0, std::nullopt};
    under.clip.reset();
}

int SpriteRenderer::MakeDraws(std::array<SpriteDraw, 2>& out) const {
    const WorldPose pose = gameObject()->transform().worldPose();
    FillDraw(pose, out[0]);
    // out[1] is left untouched here and may hold an earlier sprite's draw, so callers must go by
    // the returned count.
    if (!underlay) return 1;
    FillUnderlayDraw(pose, out[1]);
    return 2;
}

}  // namespace engine
