/*
 * Creates a caster for the skill rows, hands out the skills the player picks and reports them at
 * the end. Start runs a delayed routine that takes casters from the pool and loads their upgrade
 * plans. A skill is then known by its index, which is used alike for casters, rows and icons.
 * GetSkill activates the caster, fills a slot on screen and starts the casting, and getSkillIndex
 * keeps the picks in slot order for ResultSkillGet.
 */
#include "skills/SkillsManager.h"

#include <charconv>
#include <string_view>

#include "battle/ObjectPoolManager.h"
#include "core/AnalyticsManager.h"
#include "core/AppManager.h"
#include "core/BoxManager.h"
#include "core/QuestCounter.h"
#include "engine/scene/Singleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "skills/SkillCaster.h"
#include "skills/SkillSettings.h"

namespace {

// "3/1/4" gives three parts, and an empty text gives one empty part. The parts are views, so the
// text must outlive them.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find('/', start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

template <class T>
bool Parse(std::string_view text, T& value) {
    T parsed{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The whole text has to be a number that fits: "12" passes, while "12a" and an empty text fail
    // and leave value as it was.
    if (error != std::errc{} || end != text.data() + text.size()) return false;
    value = parsed;
    return true;
}

}  // namespace

SkillsManager* SkillsManager::Instance() { return engine::SingletonInstance(instance, "SkillsManager"); }

void SkillsManager::Awake() { instance = this; }

void SkillsManager::OnDestroy() {
    // Only the registered object clears the pointer, so destroying a duplicate leaves the current
    // one in place.
    if (instance == this) instance.reset();
}

void SkillsManager::Start() { StartRoutine(BuildCasters()); }

engine::Routine SkillsManager::BuildCasters() {
    // Until this delay is over the routine has built no casters, and GetSkill does nothing for an
    // index without one.
    co_await engine::Seconds{kBuildDelay};
    const AppManager* app = AppManager::Instance();
    skillStats = app->skills;
    for (size_t row = 0; row < skillStats.size(); ++row) {
        // A row without an upgrade entry gets an empty text, which Parse rejects, so its caster
        // keeps its default plan.
        const std::string upgrade = row < app->skillsUpgrade.size() ? app->skillsUpgrade[row] : std::string();
        const std::string value = row < app->skillsUpgradeValue.size() ? app->skillsUpgradeValue[row] : std::string();
        BuildCaster(row, upgrade, value);
    }
}

void SkillsManager::BuildCaster(size_t row, const std::string& upgrade, const std::string& upgradeValue) {
    engine::GameObject* object = ObjectPoolManager::Instance()->PopFromPool(skill_settings::kCasterPool);
    if (!object) return;
    auto* caster = object->GetComponent<SkillCaster>();
    const std::vector<std::string_view> indices = Split(upgrade);
    const std::vector<std::string_view> values = Split(upgradeValue);
    // Parts beyond kPlanSteps are ignored, and missing or unreadable ones leave that step's
    // default.
    for (size_t k = 0; k < SkillCaster::kPlanSteps; ++k) {
        if (k < indices.size()) Parse(indices[k], caster->levelUpIndex[k]);
        if (k < values.size()) Parse(values[k], caster->changeValue[k]);
    }
    caster->Init(skillStats[row]);
    object->name = skillStats[row].SkillName;
    skillCasters.emplace_back(caster);
}

SkillCaster* SkillsManager::Caster(int index) const {
    if (index < 0 || index >= static_cast<int>(skillCasters.size())) return nullptr;
    return skillCasters[static_cast<size_t>(index)].get();
}

std::string SkillsManager::Icon(int index) const {
    if (index >= 0 && index < static_cast<int>(cooldownIcon.size())) return cooldownIcon[static_cast<size_t>(index)];
    return {};
}

void SkillsManager::GetSkill(int index) {
    SkillCaster* caster = Caster(index);
    // The active flag doubles as the mark of a held skill, so a second pick of the same skill is
    // refused here.
    if (!caster || caster->gameObject()->activeSelf() || getSkillCount >= kMaxSkills) return;
    // This runs while the multishot caster is still inactive, so the loop does not fire it; its
    // casting starts in FillSlot.
    if (index == skill_settings::kMultishotId) GrantExtraShot();
    caster->gameObject()->SetActive(true);
    caster->level = 1;
    // The count is raised only afterwards, so the first skill goes into slot 0. The level must be
    // set before, because the label shows it.
    FillSlot(getSkillCount, index, *caster);
    getSkillIndex.push_back(index);
    getSkillCount += 1;
    AnalyticsManager::Instance()->GetSkill(caster->skillName);
    QuestCounter::countQuest(kQuestIndex, 1);
}

// One more shot for every skill that takes it, held or not; the held ones fire it now.
void SkillsManager::GrantExtraShot() {
    for (size_t i = 0; i < skillCasters.size() && i < skillStats.size(); ++i) {
        SkillCaster* caster = skillCasters[i].get();
        if (!caster || skillStats[i].AddExtraSkill != 1) continue;
        caster->stat[SkillCaster::EA] += 1.0f;
        if (caster->gameObject()->activeSelf()) caster->CastSpell(caster->castPosition);
    }
}

// A slot without a frame or label on screen still starts its cast, with null for the missing part.
void SkillsManager::FillSlot(int slot, int index, SkillCaster& caster) {
    engine::Image* frame = slot < static_cast<int>(cooldownObj.size()) ? cooldownObj[static_cast<size_t>(slot)].get() : nullptr;
    engine::Text* label =
        slot < static_cast<int>(skillLevelText.size()) ? skillLevelText[static_cast<size_t>(slot)].get() : nullptr;
    engine::Image* dial = nullptr;
    if (frame) {
        frame->gameObject()->SetActive(true);
        frame->sprite = Icon(index);
        if (frame->transform()->childCount() > 0) {
            // The frame's first child is the cooldown dial and shows the same icon as the frame.
            dial = frame->transform()->GetChild(0)->gameObject().GetComponent<engine::Image>();
            if (dial) dial->sprite = Icon(index);
        }
    }
    if (label) label->text = std::to_string(caster.level);
    caster.StartCast(dial, label);
}

void SkillsManager::ResultSkillGet() {
    BoxManager* box = BoxManager::Instance();
    // Goes through the picks, so casters that were never taken are not reported.
    for (const int index : getSkillIndex) {
        if (const SkillCaster* caster = Caster(index)) box->SetSkillHave(index, caster->level);
    }
}

void SkillsManager::TestSkillAdd() {
    int index = -1;
    if (!testSkillIndex || !Parse(std::string_view(testSkillIndex->text), index)) return;
    SkillCaster* caster = Caster(index);
    if (!caster) return;
    // The first entry of an index grants the skill, and later ones raise its level.
    if (!caster->gameObject()->activeSelf()) {
        GetSkill(index);
    } else if (caster->level <= kTestMaxLevel) {
        caster->Levelup();
    }
}
