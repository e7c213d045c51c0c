#pragma once
// What an unattended battle run reports at its end, as JSON.
#include <string>
#include <vector>

struct BattleReport {
    int minute = 0;
    int second = 0;
    int level = 0;
    int kills = 0;
    float heroHp = 0.0f;
    int enemiesAlive = 0;
    int coin = 0;
    std::string outcome = "running";  // "running", "clear" or "gameover"
    struct Skill {
        std::string name;
        int level = 0;
    };
    std::vector<Skill> skills;  // in acquisition order
    int evolved = 0;            // active skills that reached their evolution
    long frames = 0;
    double frameMsP50 = 0.0;
    double frameMsP99 = 0.0;

    // The state of the running battle; a run without one reports zeros.
    static BattleReport Capture(long frames, std::vector<double> frameMilliseconds);
    // The value below which `share` of the samples lie (nearest rank).
    static double Percentile(std::vector<double> samples, double share);
    std::string ToJson() const;
    bool Write(const std::string& file) const;
};
