/*
 * Checks the hero inside a running battle: blows, evasion, barriers, healing, movement, pick-ups,
 * pets and attacks. Start brings the battle up and then fixes the evasion roll, so that hit points
 * can be compared with exact numbers. After that a test sets fields on the hero or the stick,
 * calls a method or steps simulated time, and reads the outcome from the hero, the manager or the
 * last popup text. Choices made before a run, such as character, pet or vehicle, go into the
 * callback handed to Start.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/BattleSettings.h"
#include "battle/DamageShield.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TextRenderer.h"
#include "tests/battle/BattleHarness.h"

namespace battle_harness {
namespace {

// These are set as the evasion bonus and are large enough to swamp an ordinary chance, so the roll
// can end only one way.
constexpr float kNever = -1000.0f;
constexpr float kAlways = 1000.0f;

// Its hit points may fall below zero. The negative remainder tells the hero how much of a blow
// broke through.
class FakeBarrier : public DamageShield {
public:
    float hp = 0.0f;
    bool reflect = false;
    void TakeDamage(float damage) override { hp -= damage; }
    float RemainingHp() const override { return hp; }
    bool Reflects() const override { return reflect; }
};

class PlayerControllerTest : public BattleTest {
protected:
    void Start(const std::function<void()>& beforeBattle = {}) {
        StartBattle(0, beforeBattle);
        // Both overrides follow StartBattle because they act on the manager and hero of the new
        // battle. A test that wants evasion sets the bonus again after Start.
        Manager().spawnCount = 1'000'000;
        Hero().AddEvadeProb = kNever;
    }

    bool FlashShowing() { return Manager().DamageEffect->gameObject()->activeSelf(); }

    std::string LastPopupText() const {
        const engine::TextRenderer* last = nullptr;
        // Keeps the last visible label, which relies on the newest popup standing at the end of
        // the list. With no label visible the result is an empty string.
        for (const engine::TextRenderer* label : engine::TextRenderer::Visible()) last = label;
        return last ? last->text : "";
    }

    void HideFlash() { Manager().DamageEffect->gameObject()->SetActive(false); }
};

TEST_F(PlayerControllerTest, DefenceSoftensBlowsAndTheHitPointsLoseWholeNumbers) {
    Start();
    PlayerController& hero = Hero();
    struct Case {
        float def;
        float damage;
        float lost;
    };
    // DEF 1000 halves a blow, and the fraction is dropped at the end: 59 becomes 29.5 and costs
    // 29. Hit points are refilled for each case, so losses do not add up.
    for (const Case c : {Case{0, 37.9f, 37}, Case{1000, 100, 50}, Case{1000, 59, 29}}) {
        hero.stat.DEF = c.def;
        hero.HP = hero.MaxHp;
        hero.TakeDamage(c.damage);
        EXPECT_FLOAT_EQ(hero.MaxHp - hero.HP, c.lost) << "DEF " << c.def;
    }
    EXPECT_TRUE(FlashShowing());
}

TEST_F(PlayerControllerTest, AnEvadedBlowShowsMissAndStillFlashes) {
    Start();
    PlayerController& hero = Hero();
    hero.AddEvadeProb = kAlways;
    const float before = hero.HP;
    hero.TakeDamage(50.0f);
    EXPECT_FLOAT_EQ(hero.HP, before);
    EXPECT_EQ(LastPopupText(), "Miss");
    EXPECT_TRUE(FlashShowing());
}

TEST_F(PlayerControllerTest, ABarrierTakesBlowsWithoutFlashAndPassesOnOnlyWhatBreaksThrough) {
    Start();
    PlayerController& hero = Hero();
    hero.AddEvadeProb = kAlways;  // a barrier hit never rolls evasion
    auto* barrier = harness.world->CreateObject("Barrier")->AddComponent<FakeBarrier>();
    barrier->hp = 30.0f;
    hero.barrier = barrier;
    const float full = hero.HP;
    hero.TakeDamage(20.0f);
    EXPECT_FLOAT_EQ(hero.HP, full);
    EXPECT_FALSE(FlashShowing());
    // The barrier goes from 10 to -15, and the hero pays those 15. The next blow of 7 takes it to
    // -22 but costs the hero only 7 more, 22 in total; charging the whole deficit again would make
    // it 37.
    hero.TakeDamage(25.0f);
    EXPECT_FLOAT_EQ(hero.HP, full - 15.0f) << "the part beyond the barrier's last 10";
    hero.TakeDamage(7.0f);
    EXPECT_FLOAT_EQ(hero.HP, full - 22.0f) << "a broken barrier passes each blow once, not its whole deficit";
    EXPECT_FALSE(FlashShowing());
}

TEST_F(PlayerControllerTest, NothingHurtsWhileRisingOrUnderTheSpecialGuard) {
    Start();
    PlayerController& hero = Hero();
    hero.isOnSpecialPassive[0] = true;
    hero.TakeDamage(100.0f);
    EXPECT_FLOAT_EQ(hero.HP, hero.MaxHp);
    // The guard is switched off before the hero rises, so the second blow can be stopped only by
    // the rising itself.
    hero.isOnSpecialPassive[0] = false;
    hero.Resurrection();
    EXPECT_EQ(hero.gameObject()->layer, battle_settings::Layer::kGhost);
    hero.TakeDamage(100.0f);
    EXPECT_FLOAT_EQ(hero.HP, hero.MaxHp);
    Seconds(5.1f);
    EXPECT_FALSE(hero.isresurrection);
    EXPECT_EQ(hero.gameObject()->layer, battle_settings::Layer::kPlayer);
}

TEST_F(PlayerControllerTest, HealingAddsItsBonusUpToTheMaximum) {
    Start();
    PlayerController& hero = Hero();
    hero.AddRecoveryHP = 0.5f;
    hero.HP = hero.MaxHp - 100.0f;
    // The bonus of 0.5 turns 20 into 30, so the gap to the maximum shrinks from 100 to 70. The
    // popup shows the raised amount, not the one passed in.
    hero.RecoverHP(20.0f);
    EXPECT_FLOAT_EQ(hero.HP, hero.MaxHp - 70.0f);
    EXPECT_EQ(LastPopupText(), "+30.0");
    hero.RecoverHP(1000.0f);
    EXPECT_FLOAT_EQ(hero.HP, hero.MaxHp);
}

TEST_F(PlayerControllerTest, RestHealsAfterTwoSecondsThenAfterFiveOnceMovedThenEverySecond) {
    Start();
    PlayerController& hero = Hero();
    hero.RestRecoveryHP = 0.01f;
    hero.HP = hero.MaxHp * 0.5f;
    const float tick = hero.MaxHp * 0.01f;
    // The checks at 1.9 and 2.1 seconds enclose the first heal at two seconds. Each heal is one
    // percent of the maximum, as set in RestRecoveryHP.
    Seconds(1.9f);
    EXPECT_FLOAT_EQ(hero.HP, hero.MaxHp * 0.5f);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(hero.HP, hero.MaxHp * 0.5f + tick);
    Manager().stick->moveVec = {1.0f, 0.0f};
    Seconds(0.5f);
    Manager().stick->moveVec = {};
    // Sampled only once the stick is released, so the five seconds are measured from the end of
    // the movement.
    const float moved = hero.HP;
    Seconds(4.8f);
    EXPECT_FLOAT_EQ(hero.HP, moved) << "after moving the first heal waits five seconds";
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(hero.HP, moved + tick);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(hero.HP, moved + 2.0f * tick);
}

TEST_F(PlayerControllerTest, TheStickMovesTheHeroAtItsSpeedAndTurnsItsFigure) {
    Start();
    PlayerController& hero = Hero();
    Manager().stick->moveVec = {1.0f, 0.0f};
    harness.Frames(3);
    EXPECT_NEAR(hero.body->velocity().x, hero.Speed() * PlayerController::kMoveScale * 0.02f, 1e-3f);
    // A negative scale mirrors the figure when it walks right; walking left uses the default scale
    // unchanged.
    EXPECT_FLOAT_EQ(PlayerController::switchScale.x, -hero.defaultScale);
    Manager().stick->moveVec = {-1.0f, 0.0f};
    harness.Frames(3);
    EXPECT_FLOAT_EQ(PlayerController::switchScale.x, hero.defaultScale);
    // The stick is still pushed to the left, so the zero velocity comes from the pause alone.
    Manager().Pause(true);
    harness.Frames(3);
    EXPECT_EQ(hero.body->velocity(), engine::Vec2{});
}

TEST_F(PlayerControllerTest, PickUpsAreCollectedByTheHerosBody) {
    Start();
    GameSceneManager& m = Manager();
    PlayerController& hero = Hero();
    const engine::Vec2 at = hero.transform()->position();
    hero.HP = hero.MaxHp - 300.0f;
    Drop("HPPotion", at);
    Drop("HolyWater", at);
    Drop("FairyDust", at);
    Drop("ExpYellow", at);
    harness.Frames(4);
    // The gap shrinks from 300 to 100, so the potion is worth 200 here. All four drops lie on the
    // hero and are taken within the same four frames.
    EXPECT_FLOAT_EQ(hero.HP, hero.MaxHp - 100.0f);
    EXPECT_EQ(m.holyWater, 1);
    EXPECT_EQ(m.fairyDust, 1);
    EXPECT_FLOAT_EQ(m.exp, 2.0f);
    // Dropped only after the others are checked, because taking the loot box pauses the battle.
    Drop("LootBox", at);
    harness.Frames(4);
    EXPECT_TRUE(m.lootBox->activeSelf());
    EXPECT_TRUE(m.isPause);
}

TEST_F(PlayerControllerTest, AGemInThePickUpRangeIsDrawnInBeforeItIsTaken) {
    Start();
    // The offset of 25 lies between the two shapes: inside the pick-up capsule but outside the
    // body. The gem must therefore still be there after three frames and be taken only once it has
    // been drawn in.
    const engine::Vec2 at = Hero().transform()->position() + engine::Vec2{25.0f, 0.0f};
    engine::GameObject* gem = Drop("ExpWhite", at);
    harness.Frames(3);
    EXPECT_TRUE(gem->activeSelf()) << "the capsule reaches it, the body does not yet";
    Seconds(0.6f);
    EXPECT_FALSE(gem->activeSelf());
    EXPECT_FLOAT_EQ(Manager().exp, 1.0f);
}

// Pets of grade 0 (game data Idx and code): 4 attack +3 %, 6 HP +50, 15 coins +5 %.
TEST_F(PlayerControllerTest, APetsCodeRaisesItsStatForTheRun) {
    struct Case {
        int petIdx;
        std::function<void(const PlayerController&, const InGameCharStat&)> check;
    };
    const Case cases[] = {
        {4, [](const PlayerController& h, const InGameCharStat& s) {
             // The run's own boost multiplies on top of the pet's three percent, so both factors
             // are needed to get from the stored stat to the hero's.
             EXPECT_FLOAT_EQ(h.stat.ATK, s.ATK * 1.03f * PlayerController::kRunBoost);
         }},
        {6, [](const PlayerController& h, const InGameCharStat& s) { EXPECT_FLOAT_EQ(h.MaxHp, s.MaxHP + 50.0f); }},
        {15, [](const PlayerController& h, const InGameCharStat&) { EXPECT_FLOAT_EQ(h.AddCoin, 0.05f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.petIdx);
        // The pet is added to the box and selected before the battle starts, because its bonus is
        // expected on the hero as soon as Start returns.
        Start([&c] {
            BoxManager::Instance()->AddPet(*DBManager::Instance()->GetPet(c.petIdx));
            Global::selectedPet = {c.petIdx, 0};
        });
        c.check(Hero(), *Box().GetStat(0));
        // Each case runs a whole battle within one test, so the harness is shut down and the
        // globals restored by hand; otherwise the selected pet would carry over to the next case.
        harness.Shutdown();
        Global::ResetToDefaults();
    }
}

TEST_F(PlayerControllerTest, AnArcherWithABowPairShootsArrowsInsteadOfSwinging) {
    Start([] { BoxManager::Instance()->SetSelectedChar(1); });
    PlayerController& hero = Hero();
    ASSERT_EQ(Global::selectedCharId, 1);
    EXPECT_FALSE(hero.animator()->IsInState("Attack_Normal", 1));
    // Gives the archer something to shoot at, 90 units to the right.
    Spawn(1, hero.transform()->position() + engine::Vec2{90.0f, 0.0f});
    int flying = 0;
    // Waits at most 240 frames and stops at the first arrow. Only active children count, since a
    // pool may also hold projectiles at rest.
    for (int frame = 0; frame < 240 && flying == 0; ++frame) {
        harness.Frames(1);
        for (engine::Transform* child : Pools().transform()->children()) {
            flying += child->gameObject().name == "Projectile" && child->gameObject().activeSelf();
        }
    }
    EXPECT_GT(flying, 0);
}

TEST_F(PlayerControllerTest, AFighterSwingsAndAMountedHeroCastsItsWeaponSkill) {
    // The vehicle is chosen before the battle, so the hero starts with the mounted attack
    // placement.
    Start([] { Global::selectedVehicleID = 2; });
    PlayerController& hero = Hero();
    EXPECT_TRUE(hero.animator()->IsInState("Attack_Normal", 1));
    EXPECT_FLOAT_EQ(hero.attackPlacement.attackScale, PlayerController::kMounted.attackScale);
    EXPECT_TRUE(Manager().weaponskillButton->activeSelf()) << "the starting sword is a weapon";
    hero.WeaponSkill();
    harness.Frames(1);
    EXPECT_TRUE(hero.animator()->IsInState("Skill_Magic", 1));
}

}  // namespace
}  // namespace battle_harness
