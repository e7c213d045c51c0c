#pragma once
// The shared part of the controls: the interactable switch and the colour tint that
// shows normal, pressed and disabled on the target graphic.
#include "engine/scene/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

enum class Transition { None, ColorTint };

struct ColorBlock {
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;  // empty: the graphic on this object
    bool navigable = true;       // keyboard and gamepad focus may land here
    bool defaultFocus = false;   // the focus lands here first when its window opens

    // Off when switched off here or by a CanvasGroup above.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }
    RectTransform& rectTransform() const;

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnEnable() override { ApplyTint(); }
    void OnDisable() override;
    // Picks up changes of `interactable` and of the groups above.
    void LateUpdate() override { ApplyTint(); }

private:
    Graphic* target() const;
    void ApplyTint();

    bool pressed_ = false;
};

}  // namespace engine
