/*
 * Finds a control by object path or by visible label and calls its click handler directly, with
 * default pointer data and no down or up events. The path lookup reports the first check that
 * fails. The label lookup walks the painted graphics from the top down and passes over unsuitable
 * matches until a button can be pressed.
 */
#include "engine/ui/PressButton.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPaintOrder.h"

namespace engine {

namespace {

bool Fail(std::string& error, std::string_view path, std::string_view problem) {
    error = "button \"" + std::string(path) + "\": " + std::string(problem);
    return false;
}

bool Pressable(const Button* button) { return button && button->enabled() && button->IsInteractable(); }

// The button a label belongs to: the label's own object or the nearest one above it.
Button* ButtonAround(GameObject& label) {
    // The nearest Button ends the climb even if it is disabled; the caller then rejects it instead
    // of trying one further up.
    for (Transform* at = &label.transform(); at; at = at->parent()) {
        if (auto* button = at->gameObject().GetComponent<Button>()) return button;
    }
    return nullptr;
}

// A view that takes clicks without being a Button (a list item, say).
IPointerClickHandler* ClickHandler(GameObject& object) {
    for (const auto& component : object.components()) {
        auto* handler = dynamic_cast<IPointerClickHandler*>(component.get());
        // A disabled handler is passed over, so a later enabled one on the same object can take
        // the click.
        if (handler && component->isActiveAndEnabled()) return handler;
    }
    return nullptr;
}

}  // namespace

bool PressButton(World& world, std::string_view path, std::string& error) {
    GameObject* object = world.FindByPath(path, true);
    if (!object) return Fail(error, path, "no object at this path");
    if (!object->activeInHierarchy()) return Fail(error, path, "object is inactive");
    Button* button = object->GetComponent<Button>();
    // The click handler is tried only when there is no Button; a disabled Button fails below
    // instead of falling back to it. Whether another graphic covers the object is not tested here.
    if (!button) {
        IPointerClickHandler* handler = ClickHandler(*object);
        if (!handler) return Fail(error, path, "object has no Button nor click handler");
        handler->OnPointerClick(PointerEventData{});
        return true;
    }
    if (!Pressable(button)) return Fail(error, path, "Button is not interactable");
    button->OnPointerClick(PointerEventData{});
    return true;
}

bool PressButtonLabelled(World& world, std::string_view label, std::string& error) {
    const std::vector<PaintedGraphic> painted = CollectPaintOrder(world);
    // Paint order runs from back to front, so the reverse meets the top-most label first.
    for (auto it = painted.rbegin(); it != painted.rend(); ++it) {
        const auto* text = dynamic_cast<const Text*>(it->graphic);
        if (!text || text->text != label || !it->blocksRaycasts) continue;
        Button* button = ButtonAround(*text->gameObject());
        // A label with no button around it, or a disabled one, does not end the search: a lower
        // label with the same text may still be pressed.
        if (!Pressable(button)) continue;
        button->OnPointerClick(PointerEventData{});
        return true;
    }
    error = "no active, interactable button labelled \"" + std::string(label) + "\"";
    return false;
}

}  // namespace engine
