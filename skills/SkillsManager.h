#pragma once
// The skills of one battle: one SkillCaster per Skills row (built 0.1 s after the
// scene starts, at the row's index), the skills the hero holds in acquisition order,
// and their eight HUD slots with icon, cool-down dial and level label. Others reach
// it through Instance(): the offer popup and the loot box acquire and level skills,
// the result step records them.
#include <string>
#include <vector>

#include "core/records/SkillStat.h"
#include "engine/scene/GameObject.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class SkillCaster;

class SkillsManager : public engine::Behaviour {
public:
    static constexpr float kBuildDelay = 0.1f;
    static constexpr int kMaxSkills = 8;
    static constexpr int kQuestIndex = 7;
    static constexpr int kTestMaxLevel = 7;

    static SkillsManager* Instance();

    std::vector<SkillStat> skillStats;
    std::vector<engine::Ref<SkillCaster>> skillCasters;
    std::vector<int> getSkillIndex;
    int getSkillCount = 0;

    // Editor-set: the eight slots (each with a child dial image), the icon of every
    // skill index, and the eight level labels.
    std::vector<engine::Ref<engine::Image>> cooldownObj;
    std::vector<std::string> cooldownIcon;
    std::vector<engine::Ref<engine::Text>> skillLevelText;
    engine::Ref<engine::Text> testSkillIndex;

    bool isReady() const { return !skillCasters.empty(); }
    SkillCaster* Caster(int index) const;
    // The icon of a skill index; the placeholder key when the index is unknown.
    std::string Icon(int index) const;

    // Gives the hero skill `index` at level 1; nothing when it is held or unknown.
    void GetSkill(int index);
    // Records every held skill and its best level in the save's skill collection.
    void ResultSkillGet();
    // Test play: acquires the skill of `testSkillIndex`, or levels it up to level 8.
    void TestSkillAdd();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine BuildCasters();
    void BuildCaster(size_t row, const std::string& upgrade, const std::string& upgradeValue);
    void FillSlot(int slot, int index, SkillCaster& caster);
    void GrantExtraShot();

    inline static engine::Ref<SkillsManager> instance;
};
