#include "core/TitleScene.h"

#include "core/PersistentManagers.h"
#include "core/TitleManager.h"
#include "engine/core/World.h"

namespace {

constexpr int kTitlePageCount = 2;

void BuildTitlePages() {
    engine::World& world = engine::World::Current();
    engine::GameObject* title = world.CreateObject("Title");
    auto* manager = title->AddComponent<TitleManager>();
    for (int i = 0; i < kTitlePageCount; ++i) {
        engine::GameObject* page = world.CreateObject("Page" + std::to_string(i), &title->transform(), i == 0);
        manager->Page.push_back(page);
    }
}

}  // namespace

void BuildTitleScene(const GameFiles& files) {
    BuildPersistentManagers(files);
    BuildTitlePages();
}
