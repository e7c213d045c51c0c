#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/Recipe.h"

namespace engine {

struct Note {
    double start = 0.0;  // seconds
    double gate = 0.0;   // held seconds before the release
    Glide pitch;
    float velocity = 1.0f;
};

struct Part {
    Tone tone{};
    std::vector<Note> notes{};
};

// A recipe laid out in time. A looping score wraps every note tail around its length.
struct Score {
    std::vector<Part> parts{};
    double seconds = 0.0;
    bool loops = false;
    float gain = 1.0f;
    Echo echo{};
    uint32_t seed = 0;
};

Score Arrange(const Recipe& recipe);

}  // namespace engine
