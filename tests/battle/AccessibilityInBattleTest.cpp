/*
 * Checks that accessibility options take effect in a running battle as soon as they are switched.
 * Each test starts a full battle and flips an option through the settings popup, which writes the
 * save and updates the options the battle code reads. Most tests then trigger an effect, such as a
 * damage number, a hit flash or a shake, and look at what the scene shows.
 */
#include <gtest/gtest.h>

#include "battle/BattleSettings.h"
#include "battle/PopupText.h"
#include "battle/SafeOutlineMark.h"
#include "battle/ShakeObject.h"
#include "core/AccessibilityOptions.h"
#include "core/AccessibilityPopup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "tests/battle/BattleHarness.h"

namespace {

// Each option switched through the settings panel of the pause menu shows at once.
class AccessibilityInBattleTest : public battle_harness::BattleTest {
protected:
    void SetUp() override { StartBattle(); }
    // The options are reached through static calls and so outlive a single battle. Mirroring
    // default settings back keeps a switch made here from leaking into the next test.
    void TearDown() override {
        AccessibilityOptions::Mirror(GameSetting{});
        BattleTest::TearDown();
    }

    void Switch(AccessibilityOption option) {
        harness.world->FindObjectOfType<AccessibilityPopup>(true)->Switch(option);
    }
    int ActiveDamageTexts() {
        int active = 0;
        for (const PopupText* text : harness.world->FindObjectsOfType<PopupText>()) {
            // Pop-ups that belong to another pool are left out of the count.
            if (text->poolName == battle_settings::Pool::kDamageText) ++active;
        }
        return active;
    }
};

TEST_F(AccessibilityInBattleTest, SwitchesAreStoredInTheSave) {
    Switch(AccessibilityOption::LargeText);
    EXPECT_EQ(Box().GetSetting()->LargeText, 1);
    EXPECT_TRUE(AccessibilityOptions::On(AccessibilityOption::LargeText));
    // The same call turns the option off again, so the stored value goes from 1 back to 0.
    Switch(AccessibilityOption::LargeText);
    EXPECT_EQ(Box().GetSetting()->LargeText, 0);
}

TEST_F(AccessibilityInBattleTest, DamageNumbersOffShowsNone) {
    const int before = ActiveDamageTexts();
    // This first pop-up proves that numbers do appear while the option is off. No frame runs
    // before the second count, so the first one cannot expire and hide a wrongly shown second.
    PopupText::Show(battle_settings::Pool::kDamageText, "12", {}, engine::Color::White(), 12.0f);
    EXPECT_EQ(ActiveDamageTexts(), before + 1);
    Switch(AccessibilityOption::DamageNumbersOff);
    PopupText::Show(battle_settings::Pool::kDamageText, "12", {}, engine::Color::White(), 12.0f);
    EXPECT_EQ(ActiveDamageTexts(), before + 1);
}

TEST_F(AccessibilityInBattleTest, ReducedFlashDimsTheHitFlash) {
    Manager().ShowDamageEffect();
    harness.Frames(1);
    const float full = Manager().DamageEffect->color.a;
    Switch(AccessibilityOption::ReducedFlash);
    Manager().ShowDamageEffect();
    // Both alphas are read one frame after the effect is triggered, so they are compared at the
    // same point of the fade.
    harness.Frames(1);
    EXPECT_NEAR(Manager().DamageEffect->color.a, full * AccessibilityOptions::kReducedFlashAlpha, 0.02f);
}

TEST_F(AccessibilityInBattleTest, ScreenShakeOffKeepsTheObjectStill) {
    engine::GameObject* object = harness.world->CreateObject("Shaken");
    auto* shake = object->AddComponent<ShakeObject>();
    harness.Frames(1);
    Switch(AccessibilityOption::ScreenShakeOff);
    shake->ShakeObj(0.5f, 10.0f);
    // Every frame is checked, since a moving object could happen to pass through its rest position
    // on a single one.
    for (int frame = 0; frame < 10; ++frame) {
        harness.Frames(1);
        EXPECT_EQ(object->transform().localPosition, engine::Vec2{});
    }
}

TEST_F(AccessibilityInBattleTest, SafeOutlineMarksAFortifiedEnemyByShapeAtOnce) {
    EnemyController* enemy = Spawn(0, Hero().transform()->position() + engine::Vec2{150.0f, 0.0f});
    harness.Frames(8);
    Manager().FortifiedEnemy(*enemy, GameSceneManager::kBossUpStat, Manager().BossColor);
    harness.Frames(1);
    engine::GameObject* mark = nullptr;
    for (engine::Transform* child : enemy->transform()->children()) {
        if (child->gameObject().name == "SafeMark") mark = &child->gameObject();
    }
    // The mark exists as a direct child even while the option is off, merely inactive. The
    // assertion ends the test before a null pointer would be used.
    ASSERT_TRUE(mark);
    EXPECT_FALSE(mark->activeSelf());
    Switch(AccessibilityOption::SafeOutline);
    harness.Frames(1);
    EXPECT_TRUE(mark->activeSelf());
    EXPECT_EQ(mark->GetComponent<engine::SpriteRenderer>()->sprite, "battle/mark_boss");
    EXPECT_TRUE(enemy->IsOutlined());
    EXPECT_GT(enemy->model->GetComponentInChildren<engine::SpriteRenderer>()->GetFloat("_OutlineSize"), 1.0f);
}

}  // namespace
