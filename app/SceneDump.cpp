/*
 * Walks each root and its children depth first and flattens the tree into one JSON array, a parent
 * ahead of its children, so nesting shows only in each entry's path.
 */
#include "app/SceneDump.h"

#include <nlohmann/json.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

using Json = nlohmann::ordered_json;

void DumpObject(const engine::GameObject& object, Json& objects) {
    // Returns before the child loop, so a destroyed object takes its whole subtree out of the
    // dump. Inactive objects are still listed, with "active" false.
    if (object.isDestroyed()) return;
    Json entry = {{"path", object.path()}, {"active", object.activeInHierarchy()}};
    if (const auto* text = object.GetComponent<engine::Text>()) entry["text"] = text->text;
    if (const auto* button = object.GetComponent<engine::Button>()) entry["interactable"] = button->IsInteractable();
    objects.push_back(std::move(entry));
    for (const engine::Transform* child : object.transform().children()) DumpObject(child->gameObject(), objects);
}

}  // namespace

std::string DumpSceneTree(const engine::World& world) {
    Json objects = Json::array();
    for (const engine::GameObject* root : world.Roots()) DumpObject(*root, objects);
    const Json tree = {{"scene", world.activeSceneIndex()}, {"objects", std::move(objects)}};
    // Texts the game shows are UTF-8; anything else is replaced rather than stopping the dump.
    return tree.dump(1, ' ', false, Json::error_handler_t::replace) + "\n";
}
