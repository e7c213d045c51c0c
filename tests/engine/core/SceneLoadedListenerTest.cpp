/*
 * Registers listeners on a World and loads scenes to see when each listener is called. The log
 * shows that a listener runs after the scene's builder, and that it can be removed from outside or
 * by itself during the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace engine {
namespace {

TEST(SceneLoadedListener, HearsEachLoadAfterTheBuilderAndStopsWhenRemoved) {
    World world;
    std::vector<std::string> log;
    for (int index : {0, 1})
        world.RegisterScene(index, [&world, index] { world.CreateObject("Scene" + std::to_string(index)); });
    const uint64_t id = world.AddSceneLoadedListener([&](int index) {
        const bool built = world.FindByPath("Scene" + std::to_string(index)) != nullptr;
        log.push_back("loaded " + std::to_string(index) + (built ? " after its builder" : " too early"));
    });
    world.LoadSceneImmediately(0);
    // LoadScene only asks for the load; the frame after it carries it out.
    world.LoadScene(1);
    world.Frame(1.0f / 60);
    world.RemoveSceneLoadedListener(id);
    world.LoadSceneImmediately(0);
    EXPECT_EQ(log, (std::vector<std::string>{"loaded 0 after its builder", "loaded 1 after its builder"}));
}

TEST(SceneLoadedListener, AListenerRemovingItselfWhileToldLetsTheOthersHearIt) {
    World world;
    std::vector<int> heard;
    uint64_t first = 0;
    // The id is known only once this call returns, so the lambda captures `first` by reference.
    first = world.AddSceneLoadedListener([&](int index) {
        heard.push_back(index);
        world.RemoveSceneLoadedListener(first);
    });
    world.AddSceneLoadedListener([&](int index) { heard.push_back(10 + index); });
    world.LoadSceneImmediately(2);
    world.LoadSceneImmediately(3);
    // Scene 2 reaches both listeners, as 2 and 12; scene 3 reaches only the second, as 13.
    EXPECT_EQ(heard, (std::vector<int>{2, 12, 13}));
}

}  // namespace
}  // namespace engine
