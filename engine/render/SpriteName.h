#pragma once
// A sprite's name that keeps what the renderer found for it. Every way of changing the
// name goes through here and forgets the find, so a frame reads the kept id and never
// compares the name; setting the name it already holds keeps the find.
#include <string>
#include <string_view>
#include <utility>

#include "engine/render/SpriteAtlas.h"

namespace engine {

class Renderer;

class SpriteName {
public:
    SpriteName() = default;
    SpriteName(std::string name) : name_(std::move(name)) {}
    SpriteName(std::string_view name) : name_(name) {}
    SpriteName(const char* name) : name_(name) {}

    SpriteName& operator=(std::string_view name);
    SpriteName& operator=(const std::string& name) { return *this = std::string_view(name); }
    SpriteName& operator=(std::string&& name);
    SpriteName& operator=(const char* name) { return *this = std::string_view(name); }

    operator const std::string&() const { return name_; }
    operator std::string_view() const { return name_; }
    void clear() { *this = std::string_view(); }

    friend bool operator==(const SpriteName& a, const SpriteName& b) { return a.name_ == b.name_; }
    friend bool operator==(const SpriteName& a, std::string_view b) { return a.name_ == b; }
    friend bool operator==(const SpriteName& a, const char* b) { return a.name_ == b; }
    friend bool operator==(const SpriteName& a, const std::string& b) { return a.name_ == b; }

    // The sprite of the current renderer (Services::renderer); none without one.
    SpriteId Resolve() const;

private:
    std::string name_;
    mutable SpriteId id_;
    mutable const Renderer* by_ = nullptr;  // who found id_; null: not found yet
};

}  // namespace engine
