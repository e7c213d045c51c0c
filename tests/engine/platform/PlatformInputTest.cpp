#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/PlatformInput.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

// Scripted and monkey presses of keys and gamepad buttons behave like a quick real
// press: down for one frame, up on the next, and B or Back reach the UI as Back.
TEST(PlatformInputTest, InjectedKeysAndPadButtonsLastOneFrameAndBackReachesTheUi) {
    World world;
    PlatformInput input(world, nullptr);
    EventSystem events(world);
    int backs = 0;
    events.onBack.AddListener([&] { ++backs; });

    struct Press {
        const char* name;
        bool pad;
        bool back;
    };
    for (const Press& press : {Press{"Escape", false, true}, Press{"W", false, false}, Press{"b", true, true},
                               Press{"back", true, true}, Press{"a", true, false}}) {
        SCOPED_TRACE(press.name);
        const int backsBefore = backs;
        if (press.pad) input.InjectButton(press.name);
        else input.InjectKey(press.name);
        world.Frame(1.0f / 60.0f);
        const InputState& state = PlatformInput::state();
        EXPECT_TRUE(press.pad ? state.ButtonPressed(press.name) : state.KeyPressed(press.name));
        EXPECT_TRUE(press.pad ? state.ButtonHeld(press.name) : state.KeyHeld(press.name));
        EXPECT_EQ(backs - backsBefore, press.back ? 1 : 0);
        world.Frame(1.0f / 60.0f);
        EXPECT_TRUE(press.pad ? state.buttonsReleased == std::vector<std::string>{press.name}
                              : state.keysReleased == std::vector<std::string>{press.name});
        EXPECT_FALSE(press.pad ? state.ButtonHeld(press.name) : state.KeyHeld(press.name));
    }
}

}  // namespace
}  // namespace engine
