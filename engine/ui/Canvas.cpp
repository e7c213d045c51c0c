/*
 * Maintains the shared list of enabled canvases, tells root canvases from nested ones and lays a
 * canvas over the reference area.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {

void Canvas::OnEnable() { enabled_.push_back(this); }

void Canvas::OnDisable() { std::erase(enabled_, this); }

std::vector<Canvas*> Canvas::Enabled() {
    std::vector<Canvas*> canvases = enabled_;
    // The list is in enabling order, which changes when a canvas is switched off and on; sequence_
    // stays fixed.
    std::sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) { return a->sequence_ < b->sequence_; });
    return canvases;
}

RectTransform& Canvas::rectTransform() { return RectTransform::Of(*gameObject()); }

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent()) {
        if (t->gameObject().GetComponent<Canvas>()) return false;
    }
    return true;
}

void Canvas::FitToScreen() {
    RectTransform& rt = rectTransform();
    rt.SetAnchors({}, {});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSizeDelta(kReferenceSize);
    transform()->SetRotation(0.0f);
    transform()->localScale = {1.0f, 1.0f};
    // With the centre pivot, the corners land on (0, 0) and (640, 360).
    rt.SetPosition(kReferenceSize * 0.5f);
}

}  // namespace engine
