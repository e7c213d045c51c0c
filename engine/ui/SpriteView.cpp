/*
 * Gathers the sprite draws of all active objects below the view, parents before children, moves
 * them to canvas space and multiplies in the view's colour.
 */
#include "engine/ui/SpriteView.h"

#include <array>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

void Collect(const GameObject& object, const Color& multiply, std::vector<SpriteDraw>& out) {
    // Leaves out the whole subtree, so renderers under an inactive object are neither drawn nor
    // marked.
    if (!object.activeSelf() || object.isDestroyed()) return;
    if (auto* renderer = object.GetComponent<SpriteRenderer>()) {
        // Marked even while disabled, before the check that decides on drawing.
        renderer->drawnByUi = true;
        if (renderer->enabled()) {
            std::array<SpriteDraw, 2> draws;
            const int count = renderer->MakeDraws(draws);
            for (int i = 0; i < count; ++i) {
                SpriteDraw draw = draws[static_cast<size_t>(i)];
                draw.space = Space::Canvas;
                draw.color = draw.color * multiply;
                out.push_back(draw);
            }
        }
    }
    for (const Transform* child : object.transform().children()) Collect(child->gameObject(), multiply, out);
}

}  // namespace

std::vector<SpriteDraw> SpriteView::CollectDraws() const {
    std::vector<SpriteDraw> draws;
    // Begins with the children; a renderer on the view's own object is not collected.
    for (const Transform* child : gameObject()->transform().children()) {
        Collect(child->gameObject(), drawnColor(), draws);
    }
    return draws;
}

}  // namespace engine
