#pragma once
// Seeded random play for robustness runs (--monkey SECONDS): taps on what is on
// screen and anywhere else, drags, keys and gamepad presses, one every fraction of a
// second like a restless player, from the title through the lobby windows into
// battles and back.
//
// It never asks the game to end: buttons that quit or leave for another program are
// never pressed, by aim or by chance. Its draws come from its own generator, so the
// game's seeded chances are the same with and without it.
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/scene/Handle.h"

class GameSceneManager;

namespace engine {
class PlatformInput;
class World;
}  // namespace engine

class Monkey {
public:
    explicit Monkey(std::uint32_t seed);

    // Once a frame, after the frame: goes on with the gesture under way or starts the next.
    void Step(engine::World& world, engine::PlatformInput& input);
    // "monkey: ..." with what it did and where it went.
    std::string Summary() const;

private:
    // The pointer held from `from` to `to` over `seconds`; a tap when they are the same.
    struct Gesture {
        engine::Vec2 from;
        engine::Vec2 to;
        double seconds = 0.0;
        bool begun = false;  // pressed, at `start`
        double start = 0.0;
    };

    void Act(engine::World& world, engine::PlatformInput& input, double now);
    void Continue(engine::PlatformInput& input, double now);
    // False when the chosen spot would end the play, or nothing can be pressed.
    bool TapAButton(engine::World& world);
    bool TapAnywhere(engine::World& world);
    bool Drag(engine::World& world);
    void CountScene(const engine::World& world);

    float Uniform(float min, float max);
    int Index(int count);
    engine::Vec2 AnyPoint();

    std::mt19937 random_;
    double nextActionAt_ = 0.0;
    std::optional<Gesture> gesture_;
    int lastScene_ = -1;
    engine::Ref<GameSceneManager> battle_;

    int taps_ = 0;
    int drags_ = 0;
    int keys_ = 0;
    int padPresses_ = 0;
    int refused_ = 0;
    int lobbyVisits_ = 0;
    int battles_ = 0;
};
