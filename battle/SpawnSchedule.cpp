/*
 * Holds the wave rules as functions without state: the caller owns the row list and passes in the
 * minute. Draw and EdgePoint are separate, so the placement itself is free of randomness.
 */
#include "battle/SpawnSchedule.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace {
constexpr int kWaveSpawnPos = 0;
}

void SpawnSchedule::Refresh(std::vector<CharStat>& current, const std::vector<CharStat>& table, int minute) {
    for (const CharStat& row : table) {
        // A row joins only in its exact minute, so a second call for the same minute would add it
        // twice.
        if (row.AppearTime == static_cast<float>(minute) && row.SpawnPos == kWaveSpawnPos) current.push_back(row);
    }
    // A row with StopAppearTime 5 is already gone at minute 5.
    std::erase_if(current, [minute](const CharStat& row) { return row.StopAppearTime <= minute; });
}

float SpawnSchedule::Interval(const std::vector<float>& periodic, int minute) {
    // Minute 45 reads entry 30; an entry outside the table gives 0.
    const int entry = std::min(minute, kLastScheduledMinute);
    return entry >= 0 && entry < static_cast<int>(periodic.size()) ? periodic[static_cast<size_t>(entry)] : 0.0f;
}

SpawnSchedule::EdgeDraws SpawnSchedule::Draw(float radiusX, float radiusY) {
    EdgeDraws draws{};
    draws.s = engine::Random::value();
    draws.x = engine::Random::Range(-radiusX, radiusX);
    draws.y = engine::Random::Range(-radiusY, radiusY);
    draws.t = engine::Random::value();
    return draws;
}

engine::Vec2 SpawnSchedule::EdgePoint(engine::Vec2 hero, float radiusX, float radiusY, const EdgeDraws& d) {
    if (d.s > 0.5f) return {d.t > 0.5f ? hero.x - radiusX : hero.x + radiusX, hero.y + d.y};
    return {hero.x + d.x, d.t > 0.5f ? hero.y - radiusY : hero.y + radiusY};
}
