#pragma once
// The rules of the waves that need no scene: which enemy rows are in them minute by
// minute, how long a wave waits, which rows are this battle's bosses and where on
// the spawn rectangle's edge an enemy lands.
#include <vector>

#include "core/records/CharStat.h"
#include "engine/math/Vec2.h"

struct SpawnSchedule {
    static constexpr int kMaxLivingEnemies = 600;
    static constexpr int kLastScheduledMinute = 30;
    static constexpr int kMiddleBossGrade = 1;
    static constexpr int kFinalBossGrade = 2;

    // Rows of every difficulty joining at `minute` (wave rows only) are appended in
    // table order, then every row that has stopped by `minute` is dropped.
    static void Refresh(std::vector<CharStat>& current, const std::vector<CharStat>& table, int minute);
    // The interval of `minute`, the last scheduled minute's from then on.
    static float Interval(const std::vector<float>& periodic, int minute);
    // The spawn difficulty: Hell plays with Extreme's bosses.
    static int SpawnDifficulty(int difficult) { return difficult == 3 ? 2 : difficult; }
    static bool IsBattleBoss(const CharStat& row, int spawnDifficulty) {
        return row.SpawnDiff == spawnDifficulty && row.Grade > 0;
    }
    static bool IsBattleBoss(const CharStat& row, int spawnDifficulty, int grade) {
        return row.SpawnDiff == spawnDifficulty && row.Grade == grade;
    }

    // Four draws: s picks side edges or top/bottom, x and y run along them, t picks one
    // of the two edges.
    struct EdgeDraws {
        float s, x, y, t;
    };
    static engine::Vec2 EdgePoint(engine::Vec2 hero, float radiusX, float radiusY, const EdgeDraws& draws);
    static EdgeDraws Draw(float radiusX, float radiusY);
};
