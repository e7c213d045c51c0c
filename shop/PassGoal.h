#pragma once
// What opens a pass step: kills, minutes survived in a mode, or a clear of a mode,
// read from the step's title and count and compared with the stage's record.
#include <string>

#include "core/records/BattlePassData.h"
#include "core/records/BestScore.h"

struct PassGoal {
    // 0 kills; 1/2 Basic minutes/clear, 3/4 Hard, 5/6 Extreme, 7/8 Hell.
    int quest = 0;
    int questCount = 0;

    static PassGoal Of(const BattlePassData& step);
    // Category 0 is the daily track: its kill goals count today's kills only.
    bool IsMet(const BestScore& score, int category) const;
    static std::string Text(const BattlePassData& step);

    bool IsClear() const { return quest > 0 && quest % 2 == 0; }
    // Difficulty 0..3 of a mode goal, -1 for kills.
    int Difficulty() const { return quest == 0 ? -1 : (quest - 1) / 2; }
    // Whole minutes of a stored "mm:ss" (or "h:mm:ss") time; 0 for anything else.
    static int Minutes(const std::string& time);
};
