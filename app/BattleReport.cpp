/*
 * Takes a snapshot of the battle and the run's frame times and writes it as JSON. Capture fills
 * the struct from GameSceneManager and its skills, ToJson formats it, and Write puts that text in
 * a file. Capture has to run while the battle's objects still exist, as it reads them directly.
 */
#include "app/BattleReport.h"

#include <nlohmann/json.hpp>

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
    // The call above copied the samples, so this one may move them; swapping the two would leave
    // the median without data.
    report.frameMsP99 = Percentile(std::move(frameMilliseconds), 0.99);
    const GameSceneManager* manager = engine::World::Current().FindObjectOfType<GameSceneManager>();
    // Without a battle the frame count and the two frame times are still reported.
    if (!manager) return report;
    report.minute = manager->Min;
    report.second = static_cast<int>(manager->Sec);
    report.level = manager->level;
    report.kills = manager->enemyCount;
    report.heroHp = GameSceneManager::player ? GameSceneManager::player->HP : 0.0f;
    report.enemiesAlive = manager->LivingEnemies();
    report.coin = manager->coin;
    // Until the result is shown the outcome stays at its default, "running", even if the boss is
    // already dead.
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
    // For 5 samples and a share of 0.5 this is ceil(2.5) = 3, the third smallest at index 2. The
    // clamp below raises rank 0, from a share of 0, to 1 so the index cannot wrap.
    const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(samples.size())));
    return samples[std::clamp<size_t>(rank, 1, samples.size()) - 1];
}

std::string BattleReport::ToJson() const {
    // The ordered type keeps keys in insertion order, so reports list their fields in the same
    // sequence.
    nlohmann::ordered_json held = nlohmann::ordered_json::array();
    for (const Skill& skill : skills) held.push_back({{"name", skill.name}, {"level", skill.level}});
    const nlohmann::ordered_json json = {
        {"minute", minute}, {"second", second}, {"level", level}, {"kills", kills},
        {"hero_hp", heroHp}, {"enemies_alive", enemiesAlive}, {"coin", coin}, {"outcome", outcome},
        {"frames", frames}, {"frame_ms_p50", frameMsP50}, {"frame_ms_p99", frameMsP99},
        {"skills", held}, {"evolved", evolved},
    };
    return json.dump(2) + "\n";
}

bool BattleReport::Write(const std::string& file) const {
    std::ofstream out(file);
    out << ToJson();
    // A file that could not be opened leaves the stream failed, so this one test covers opening as
    // well as writing.
    return static_cast<bool>(out);
}
