#include "engine/render/SpriteRenderer.h"

#include <algorithm>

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

SpriteDraw SpriteRenderer::MakeDraw() const {
    const Transform& t = gameObject()->transform();
    SpriteDraw draw;
    draw.sprite = Services::renderer ? Services::renderer->FindSprite(sprite) : SpriteId{};
    draw.space = Space::World;
    draw.position = t.position();
    draw.rotation = t.rotation();
    draw.scale = t.lossyScale();
    draw.flipX = flipX;
    draw.pivot = pivot;
    draw.color = color;
    draw.tint = tint;
    draw.outline = outline;
    draw.sort = {sortingLayer, sortingOrder, ySort ? std::optional<float>(draw.position.y) : std::nullopt};
    return draw;
}

}  // namespace engine
