/*
 * Flattens the canvas trees into one back-to-front list of graphics and answers pointer hits from
 * that same list, so what is painted last is hit first. Each root canvas is fitted to the screen,
 * then walked depth first while alpha, clip and raycast blocking are handed down from parent to
 * child. Collecting also applies layout on the way, so it changes the rects it visits and is not a
 * pure query.
 */
#include "engine/ui/UiPaintOrder.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"

namespace engine {

namespace {

struct Inherited {
    float alpha = 1.0f;
    std::optional<Rect> clip;
    bool blocksRaycasts = true;
};

// Works on a local list, so filtering and sorting leave the canvas registry as it was. Nested
// canvases are dropped because the walk reaches them as children of their root; keeping them would
// list their graphics twice.
std::vector<Canvas*> RootCanvasesInPaintOrder() {
    std::vector<Canvas*> canvases = Canvas::Enabled();
    std::erase_if(canvases, [](Canvas* c) { return !c->isActiveAndEnabled() || !c->isRootCanvas(); });
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

template <class T>
T* EnabledComponent(const GameObject& object) {
    T* found = object.GetComponent<T>();
    return found && found->enabled() ? found : nullptr;
}

// Nested groups multiply: 0.5 inside 0.5 gives 0.25. Once one group stops blocking raycasts, a
// group further down cannot turn it back on.
Inherited ApplyGroup(const GameObject& object, Inherited state) {
    if (const auto* group = EnabledComponent<CanvasGroup>(object)) {
        state.alpha *= group->alpha;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    }
    return state;
}

// The state is passed by value, so what one child changes never reaches its siblings. An inactive
// object prunes its whole subtree, while a disabled graphic only leaves itself out.
void Walk(GameObject& object, Inherited state, std::vector<PaintedGraphic>& out) {
    if (!object.activeSelf() || object.isDestroyed()) return;
    // Layout comes first because the mask's rect below and the children's layout depend on this
    // object's rect.
    if (auto* rt = object.GetComponent<RectTransform>()) rt->ApplyLayout();
    state = ApplyGroup(object, state);
    RectMask2D* mask = EnabledComponent<RectMask2D>(object);
    if (Graphic* graphic = EnabledComponent<Graphic>(object)) {
        const auto* shape = dynamic_cast<const Mask*>(mask);
        out.push_back({graphic, state.alpha, state.clip, state.blocksRaycasts, !shape || shape->showMaskGraphic});
    }
    // Narrowed only after the object's own graphic was added, so a mask clips its descendants and
    // not itself.
    if (mask) state.clip = Rect::Intersect(state.clip, mask->ClipRect());
    for (Transform* child : object.transform().children()) Walk(child->gameObject(), state, out);
}

}  // namespace

void CollectPaintOrder(World&, std::vector<PaintedGraphic>& painted) {
    painted.clear();
    for (Canvas* canvas : RootCanvasesInPaintOrder()) {
        // The canvas needs its size before the walk lays out the rects inside it.
        canvas->FitToScreen();
        Walk(*canvas->gameObject(), {}, painted);
    }
}

std::vector<PaintedGraphic> CollectPaintOrder(World& world) {
    std::vector<PaintedGraphic> painted;
    CollectPaintOrder(world, painted);
    return painted;
}

// Rebuilds the list on each call, so the hit test uses current layout. Alpha and `shown` are not
// looked at: a transparent graphic, or one hidden by its mask, can still be hit.
GameObject* RaycastUi(World& world, Vec2 canvasPoint) {
    const std::vector<PaintedGraphic> painted = CollectPaintOrder(world);
    for (auto it = painted.rbegin(); it != painted.rend(); ++it) {
        if (!it->graphic->raycastTarget || !it->blocksRaycasts) continue;
        if (it->clip && !it->clip->Contains(canvasPoint)) continue;
        if (it->graphic->rectTransform().Contains(canvasPoint)) return it->graphic->gameObject();
    }
    return nullptr;
}

}  // namespace engine

