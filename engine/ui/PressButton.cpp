#include "engine/ui/PressButton.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"

namespace engine {

namespace {

bool Fail(std::string& error, std::string_view path, std::string_view problem) {
    error = "button \"" + std::string(path) + "\": " + std::string(problem);
    return false;
}

}  // namespace

bool PressButton(World& world, std::string_view path, std::string& error) {
    GameObject* object = world.FindByPath(path, true);
    if (!object) return Fail(error, path, "no object at this path");
    if (!object->activeInHierarchy()) return Fail(error, path, "object is inactive");
    Button* button = object->GetComponent<Button>();
    if (!button) return Fail(error, path, "object has no Button");
    if (!button->enabled() || !button->IsInteractable()) return Fail(error, path, "Button is not interactable");
    button->OnPointerClick(PointerEventData{});
    return true;
}

}  // namespace engine
