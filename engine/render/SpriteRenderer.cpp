#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Services.h"
#include "engine/render/Renderer.h"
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
    if (name == "flipX") flipX = value >= 0.5f;
}

void SpriteRenderer::SetAnimatedColor(std::string_view name, const Color& value) {
    if (name == "color") color = value;
    if (name == "tint") tint = value;
}

void SpriteRenderer::SetAnimatedSprite(std::string_view, std::string_view value) { sprite = value; }

void SpriteRenderer::OnEnable() { visible_.push_back(this); }

void SpriteRenderer::OnDisable() { std::erase(visible_, this); }

SpriteId SpriteRenderer::ResolvedName::Resolve(const std::string& wanted) {
    const Renderer* renderer = Services::renderer;
    if (!renderer) return {};
    if (renderer != by || wanted != name) {
        id = renderer->FindSprite(wanted);
        name = wanted;
        by = renderer;
    }
    return id;
}

SpriteDraw SpriteRenderer::MakeDraw(const WorldPose& pose) const {
    SpriteDraw draw;
    draw.sprite = resolved_.Resolve(sprite);
    draw.space = Space::World;
    draw.position = pose.position;
    draw.rotation = pose.rotation;
    draw.scale = pose.scale;
    draw.flipX = flipX;
    draw.pivot = pivot;
    draw.color = color;
    draw.tint = tint;
    draw.outline = outline;
    const float sortY = (sortAnchor ? sortAnchor->transform().position().y : draw.position.y) - sortBias;
    draw.sort = {sortingLayer, sortingOrder, ySort ? std::optional<float>(sortY) : std::nullopt};
    return draw;
}

int SpriteRenderer::MakeDraws(std::array<SpriteDraw, 2>& out) const {
    const WorldPose pose = gameObject()->transform().worldPose();
    out[0] = MakeDraw(pose);
    if (!underlay) return 1;
    SpriteDraw& under = out[1];
    under = {};
    under.sprite = resolvedUnderlay_.Resolve(underlay->sprite);
    under.space = Space::World;
    under.position = pose.position + underlay->offset;
    under.scale = {std::abs(pose.scale.x) * underlay->scale.x, std::abs(pose.scale.y) * underlay->scale.y};
    under.color = {1.0f, 1.0f, 1.0f, color.a};
    under.sort = {underlay->sortingLayer, 0, std::nullopt};
    return 2;
}

}  // namespace engine
