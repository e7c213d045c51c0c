/*
 * Looks a name up in the current renderer once, then answers from the kept id until the name or
 * the renderer changes.
 */
#include "engine/render/SpriteName.h"

#include "engine/platform/Services.h"
#include "engine/render/Renderer.h"

namespace engine {

SpriteName& SpriteName::operator=(std::string_view name) {
    if (name_ != name) {
        name_ = name;
        by_ = nullptr;
    }
    return *this;
}

SpriteName& SpriteName::operator=(std::string&& name) {
    if (name_ != name) {
        name_ = std::move(name);
        by_ = nullptr;
    }
    return *this;
}

SpriteId SpriteName::Resolve() const {
    const Renderer* renderer = Services::renderer;
    if (!renderer) return {};
    if (renderer != by_) {
        // Whatever comes back is kept, so an unsuccessful find is not repeated each frame either.
        id_ = renderer->FindSprite(name_);
        by_ = renderer;
    }
    return id_;
}

}  // namespace engine
