#pragma once
// A quiet battle with the skill casters built, and the few looks at the skills the
// tests need.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "skills/NewitemPopup.h"
#include "skills/SkillCaster.h"
#include "skills/SkillController.h"
#include "skills/SkillsManager.h"
#include "tests/battle/rules/RulesFixture.h"

namespace skills_test {

// Skills rows of the catalogue by index.
inline constexpr int kMight = 0;
inline constexpr int kMeteor = 4;
inline constexpr int kFrostNova = 8;
inline constexpr int kMagicBolt = 10;
inline constexpr int kSpirit = 11;
inline constexpr int kWindCutter = 13;
inline constexpr int kBarrier = 16;
inline constexpr int kFireBall = 18;
inline constexpr int kFlameRoad = 21;
inline constexpr int kMultishot = 24;

class SkillsTest : public battle_rules::RulesTest {
protected:
    void SetUp() override {
        StartQuietBattle();
        Seconds(0.2f);
        ASSERT_TRUE(Skills().isReady()) << "the casters are built 0.1 s after the start";
    }

    SkillsManager& Skills() { return *SkillsManager::Instance(); }
    SkillCaster& Caster(int index) { return *Skills().Caster(index); }
    NewitemPopup& Popup() { return *Manager().newItemPopup->GetComponent<NewitemPopup>(); }

    // Acquires the skill and raises it to `level`.
    void Hold(int index, int level = 1) {
        Skills().GetSkill(index);
        while (Caster(index).level < level) Caster(index).Levelup();
    }

    // Skill objects of a pool that are out on the field.
    std::vector<SkillController*> Out(std::string_view pool) {
        std::vector<SkillController*> out;
        for (SkillController* skill : harness.world->FindObjectsOfType<SkillController>()) {
            if (skill->skillName == pool && skill->gameObject()->activeSelf() && skill->gameObject()->name == pool) {
                out.push_back(skill);
            }
        }
        return out;
    }

    // A skill object from its pool, placed and activated the way a caster does, not yet initialised.
    SkillController& Take(std::string_view pool, engine::Vec2 at) {
        auto* skill = static_cast<SkillController*>(Pools().PopSkill(pool));
        skill->transform()->SetPosition(at);
        skill->gameObject()->SetActive(true);
        return *skill;
    }
};

}  // namespace skills_test
