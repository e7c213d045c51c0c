#include "app/SceneDump.h"

#include "engine/platform/JsonLinesAnalytics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

using engine::JsonLinesAnalytics;

void DumpObject(const engine::GameObject& object, std::string& out, bool& first) {
    if (object.isDestroyed()) return;
    out += first ? "\n  " : ",\n  ";
    first = false;
    out += "{\"path\": " + JsonLinesAnalytics::QuoteJson(object.path()) + ", \"active\": " + (object.activeInHierarchy() ? "true" : "false");
    if (const auto* text = object.GetComponent<engine::Text>()) out += ", \"text\": " + JsonLinesAnalytics::QuoteJson(text->text);
    if (const auto* button = object.GetComponent<engine::Button>()) {
        out += std::string(", \"interactable\": ") + (button->IsInteractable() ? "true" : "false");
    }
    out += "}";
    for (const engine::Transform* child : object.transform().children()) DumpObject(child->gameObject(), out, first);
}

}  // namespace

std::string DumpSceneTree(const engine::World& world) {
    std::string out = "{\"scene\": " + std::to_string(world.activeSceneIndex()) + ", \"objects\": [";
    bool first = true;
    for (const engine::GameObject* root : world.Roots()) DumpObject(*root, out, first);
    return out + "\n]}\n";
}
