/*
 * Turns a pass step's title and count into a goal, checks that goal against the stage record and
 * words it for the slot. Of picks the kind, and IsMet and Text branch on the resulting quest
 * number, so its numbering has to stay in step with IsClear and Difficulty. Stored times go
 * through Fields and Minutes before they are compared.
 */
#include "shop/PassGoal.h"

#include <array>
#include <charconv>
#include <string_view>
#include <vector>

#include "engine/text/NumberFormat.h"

namespace {

constexpr std::array<std::string_view, 4> kModes{"Basic 모드", "Hard 모드", "Extreme 모드", "Hell 모드"};
constexpr const char* kKillUnit = "마리";
constexpr const char* kSurviveUnit = "분 생존";
constexpr const char* kClearText = "\n클리어";

int ModeOf(const std::string& detail) {
    for (std::size_t mode = 0; mode < kModes.size(); ++mode) {
        if (detail == kModes[mode]) return static_cast<int>(mode);
    }
    return -1;
}

const std::string& ModeTime(const BestScore& score, int difficulty) {
    switch (difficulty) {
        case 0: return score.BasicTime;
        case 1: return score.HardTime;
        case 2: return score.ExtremeTime;
        default: return score.HellTime;
    }
}

// Splits at the colons and gives up on the whole time if one part is empty, negative or not a
// plain number, so "12:" yields no fields at all.
std::vector<int> Fields(const std::string& time) {
    std::vector<int> fields;
    std::string_view rest = time;
    while (true) {
        const std::size_t colon = rest.find(':');
        const std::string_view part = rest.substr(0, colon);
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (error != std::errc() || end != part.data() + part.size() || value < 0) return {};
        fields.push_back(value);
        if (colon == std::string_view::npos) return fields;
        rest.remove_prefix(colon + 1);
    }
}

}  // namespace

PassGoal PassGoal::Of(const BattlePassData& step) {
    const int mode = ModeOf(step.Detail);
    if (mode < 0) return {.quest = 0, .questCount = step.Count};
    // A negative count marks a clear goal. Hard with -1 gives 1 + 1 * 2 + 1 = 4, which IsClear
    // sees as even and Difficulty maps back to 1.
    return {.quest = 1 + mode * 2 + (step.Count < 0 ? 1 : 0), .questCount = step.Count};
}

int PassGoal::Minutes(const std::string& time) {
    const std::vector<int> fields = Fields(time);
    if (fields.size() == 2) return fields[0];
    // "1:05:30" gives 65, while "75:30" gave 75 above; seconds are dropped.
    if (fields.size() == 3 && fields[0] <= 1000) return fields[0] * 60 + fields[1];
    return 0;
}

bool PassGoal::IsMet(const BestScore& score, int category) const {
    if (quest == 0) return (category == 0 ? score.TodayKillEnemy : score.KillEnemy) >= questCount;
    // A Hard clear, difficulty 1, needs Clear to be at least 2.
    if (IsClear()) return score.Clear > Difficulty();
    return Minutes(ModeTime(score, Difficulty())) >= questCount;
}

std::string PassGoal::Text(const BattlePassData& step) {
    const PassGoal goal = Of(step);
    if (goal.IsClear()) return step.Detail + kClearText;
    const char* unit = goal.quest == 0 ? kKillUnit : kSurviveUnit;
    if (step.Count == 0) return step.Detail + "\n" + unit;
    return engine::CsFormat("{0}\n{1:#,###}{2}", step.Detail, step.Count, unit);
}
