/*
 * Checks that the layout spreads its listed objects at equal angles on an ellipse around its own
 * object, within the first frame.
 */
#include "battle/SettingCirclePos.h"

#include "tests/battle/BattleTestScene.h"

namespace battle_test {
namespace {

class SettingCirclePosTest : public BattleScene {};

TEST_F(SettingCirclePosTest, SpreadsItsObjectsEvenlyOnTheEllipse) {
    engine::GameObject* ring = world.CreateObject("Ring");
    ring->transform().SetPosition({100.0f, 100.0f});
    auto* layout = ring->AddComponent<SettingCirclePos>();
    layout->disX = 10.0f;
    layout->disY = 5.0f;
    for (int i = 0; i < 4; ++i) layout->objs.emplace_back(world.CreateObject("Point", &ring->transform()));
    Frames(1);
    // Four objects stand 90 degrees apart, starting on the positive x axis. The positions are
    // local, so the ring's own place at 100, 100 must not show in them.
    const engine::Vec2 expected[] = {{10.0f, 0.0f}, {0.0f, 5.0f}, {-10.0f, 0.0f}, {0.0f, -5.0f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(layout->objs[i]->transform().localPosition.x, expected[i].x, 1e-4f) << i;
        EXPECT_NEAR(layout->objs[i]->transform().localPosition.y, expected[i].y, 1e-4f) << i;
    }
}

}  // namespace
}  // namespace battle_test
