#pragma once
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// Seconds for attack, decay and release; sustain is a level from 0 to 1.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.7f;
    float release = 0.08f;
};

// A one-pole cut-off in Hz moving exponentially from `from` to `to` over a note; 0 is off.
struct Sweep {
    float from = 0.0f;
    float to = 0.0f;
};

struct Tone {
    Wave wave = Wave::Sine;
    float duty = 0.5f;
    Envelope envelope{};
    Sweep lowpass{};
    Sweep highpass{};
    float vibratoRate = 0.0f;   // Hz
    float vibratoDepth = 0.0f;  // semitones
    float gain = 1.0f;
    float pan = 0.0f;
};

// Hz gliding exponentially from `from` to `to` within `seconds`; 0 seconds spans the note.
struct Glide {
    float from = 440.0f;
    float to = 440.0f;
    float seconds = 0.0f;
};

struct Step {
    enum class Kind { Rest, Tie, Strike };
    Kind kind = Kind::Rest;
    std::vector<float> pitches{};  // empty: strike the voice's own frequency
    float velocity = 1.0f;
};

struct Voice {
    std::string name{};
    int line = 0;
    Tone tone{};
    std::optional<Glide> frequency{};
    float slideSemitones = 0.0f;  // notes of a sequence start this far off and settle
    float slideSeconds = 0.0f;
    float at = 0.0f;              // effects: start time
    float length = 0.1f;          // effects: held time of a voice without a sequence
    float stepSeconds = 0.1f;     // effects: time per sequence step
    int stepsPerBeat = 4;         // music: sequence resolution
    std::vector<Step> steps{};
};

// A feedback echo with damped repeats.
struct Echo {
    float seconds = 0.0f;
    float feedback = 0.0f;
};

struct Recipe {
    enum class Kind { Effect, Music };
    Kind kind = Kind::Effect;
    int id = -1;        // effects
    std::string name{};   // music key, or an effect's label
    std::string file{};
    int line = 0;
    float gain = 0.8f;  // peak level relative to full scale
    Echo echo{};
    float tempo = 120.0f;  // music: beats per minute
    int meter = 4;         // music: beats per bar
    int bars = 0;          // music: loop length
    std::vector<Voice> voices{};

    std::string Source() const { return file + ":" + std::to_string(line); }
};

}  // namespace engine
