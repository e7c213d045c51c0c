/*
 * Decides whether a control can be used and colours its graphic to match. The pointer handlers
 * only change `pressed_`; ApplyTint then works out the colour afresh from the transition, the
 * switches and the press, so it can be run at any time. OnDisable puts white back, so the tint
 * does not stay on the graphic.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    // Starts at this object, so a CanvasGroup on the control itself counts too. One enabled group
    // that is switched off is enough to block.
    for (const Transform* t = transform(); t; t = t->parent()) {
        const auto* group = t->gameObject().GetComponent<CanvasGroup>();
        if (group && group->enabled() && !group->interactable) return false;
    }
    return true;
}

RectTransform& Selectable::rectTransform() const { return RectTransform::Of(*gameObject()); }

Graphic* Selectable::target() const {
    if (Graphic* chosen = targetGraphic.get()) return chosen;
    return gameObject()->GetComponent<Graphic>();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    // A press on a blocked control is not remembered, so unblocking it mid-press does not show it
    // pressed.
    pressed_ = IsInteractable();
    ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void Selectable::OnDisable() {
    pressed_ = false;
    if (Graphic* graphic = target()) graphic->SetTint(Color::White());
}

void Selectable::ApplyTint() {
    Graphic* graphic = target();
    if (!graphic) return;
    if (transition == Transition::None) {
        graphic->SetTint(Color::White());
    } else if (!IsInteractable()) {
        graphic->SetTint(colors.disabledColor);
    } else {
        graphic->SetTint(pressed_ ? colors.pressedColor : colors.normalColor);
    }
}

}  // namespace engine
