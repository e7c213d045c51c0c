#include "app/BattleReport.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "battle/GameSceneManager.h"
#include "battle/PlayerController.h"
#include "engine/core/World.h"
#include "skills/SkillCaster.h"
#include "skills/SkillsManager.h"

BattleReport BattleReport::Capture(long frames, std::vector<double> frameMilliseconds) {
    BattleReport report;
    report.frames = frames;
    report.frameMsP50 = Percentile(frameMilliseconds, 0.5);
    report.frameMsP99 = Percentile(std::move(frameMilliseconds), 0.99);
    const GameSceneManager* manager = engine::World::Current().FindObjectOfType<GameSceneManager>();
    if (!manager) return report;
    report.minute = manager->Min;
    report.second = static_cast<int>(manager->Sec);
    report.level = manager->level;
    report.kills = manager->enemyCount;
    report.heroHp = GameSceneManager::player ? GameSceneManager::player->HP : 0.0f;
    report.enemiesAlive = manager->LivingEnemies();
    report.coin = manager->coin;
    if (manager->isResultShown()) report.outcome = manager->killBoss ? "clear" : "gameover";
    if (const SkillsManager* skills = manager->skillsManager.get()) {
        for (const int index : skills->getSkillIndex) {
            const SkillCaster* caster = skills->Caster(index);
            if (!caster) continue;
            report.skills.push_back({caster->skillName, caster->level});
            if (caster->IsActiveSkill() && caster->level >= caster->MaxLv()) report.evolved += 1;
        }
    }
    return report;
}

double BattleReport::Percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0.0;
    std::sort(samples.begin(), samples.end());
    const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(samples.size())));
    return samples[std::clamp<size_t>(rank, 1, samples.size()) - 1];
}

std::string BattleReport::ToJson() const {
    std::string held;
    for (const Skill& skill : skills) {
        if (!held.empty()) held += ", ";
        held += fmt::format("{{\"name\": \"{}\", \"level\": {}}}", skill.name, skill.level);
    }
    return fmt::format(
        "{{\"minute\": {}, \"second\": {}, \"level\": {}, \"kills\": {}, \"hero_hp\": {:.1f}, "
        "\"enemies_alive\": {}, \"coin\": {}, \"outcome\": \"{}\", \"frames\": {}, \"frame_ms_p50\": {:.3f}, "
        "\"frame_ms_p99\": {:.3f}, \"skills\": [{}], \"evolved\": {}}}\n",
        minute, second, level, kills, heroHp, enemiesAlive, coin, outcome, frames, frameMsP50, frameMsP99, held,
        evolved);
}

bool BattleReport::Write(const std::string& file) const {
    std::ofstream out(file);
    out << ToJson();
    return static_cast<bool>(out);
}
