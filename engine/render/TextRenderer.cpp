/*
 * Turns a world label into a text draw centred on its object, and keeps the list of enabled
 * labels.
 */
#include "engine/render/TextRenderer.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {

namespace {
constexpr float kBoxWidthPerEm = 12.0f;
}

void TextRenderer::OnEnable() { visible_.push_back(this); }
void TextRenderer::OnDisable() { std::erase(visible_, this); }

TextDraw TextRenderer::MakeDraw() const {
    const Vec2 at = gameObject()->transform().position();
    // The box depends on the font size alone, not on the text: size 16 gives 192 by 32.
    const float width = fontSize * kBoxWidthPerEm;
    const float height = fontSize * 2.0f;
    TextDraw draw;
    draw.text = text;
    draw.space = Space::World;
    draw.box = {at.x - width * 0.5f, at.y - height * 0.5f, width, height};
    draw.style.size = fontSize;
    draw.style.bold = bold;
    draw.style.richText = false;
    draw.style.hAlign = HAlign::Center;
    draw.style.vAlign = VAlign::Middle;
    draw.color = color;
    draw.effect = effect;
    // With no y to sort by, a label is ordered by its layer and order.
    draw.sort = {sortingLayer, sortingOrder, std::nullopt};
    return draw;
}

}  // namespace engine
