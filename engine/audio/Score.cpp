/*
 * Turns a parsed recipe into a score of timed notes, one part per voice. Arrange picks the path by
 * kind: an effect voice becomes a single note or one pass through its steps, while a music voice
 * repeats its pattern to fill the bars. Both stepped paths meet in AddSequence, which turns
 * strikes and their ties into notes.
 */
#include "engine/audio/Score.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace engine {
namespace {

uint32_t Fnv1a(std::string_view text, uint32_t hash = 2166136261u) {
    for (const char c : text) hash = (hash ^ uint8_t(c)) * 16777619u;
    return hash;
}

// Hashes only the id or name, so editing a recipe's voices leaves its seed unchanged.
uint32_t SeedOf(const Recipe& r) {
    return Fnv1a(r.kind == Recipe::Kind::Effect ? std::to_string(r.id) : r.name);
}

// A slide of 12 semitones doubles the first pitch: 440 Hz gives Glide{880, 440, slideSeconds}.
Glide SlideTo(const Voice& v, float hz) {
    if (v.slideSemitones == 0.0f) return Glide{hz, hz, 0.0f};
    return Glide{hz * std::exp2f(v.slideSemitones / 12.0f), hz, v.slideSeconds};
}

// Ties after a strike lengthen it; a looping sequence ties across its end into its start.
int HeldSteps(const std::vector<Step>& steps, std::size_t strike, bool cyclic) {
    const std::size_t n = steps.size();
    int held = 1;
    // Capping held at n ends the cyclic walk when all other steps are ties. With four steps where
    // only 0 and 3 are ties, a strike at 2 holds 3 steps cyclically, otherwise 2.
    for (std::size_t i = strike + 1; cyclic ? held < int(n) : i < n; ++i, ++held) {
        if (steps[i % n].kind != Step::Kind::Tie) break;
    }
    return held;
}

void AddStrike(const Voice& v, const Step& step, double start, double gate, Part& part) {
    if (step.pitches.empty()) {
        part.notes.push_back(Note{start, gate, *v.frequency, step.velocity});
        return;
    }
    for (const float hz : step.pitches) part.notes.push_back(Note{start, gate, SlideTo(v, hz), step.velocity});
}

void AddSequence(const Voice& v, const std::vector<Step>& steps, double offset, double stepSeconds,
                 bool cyclic, Part& part) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].kind != Step::Kind::Strike) continue;
        const double gate = HeldSteps(steps, i, cyclic) * stepSeconds;
        AddStrike(v, steps[i], offset + double(i) * stepSeconds, gate, part);
    }
}

Part EffectPart(const Voice& v) {
    Part part{.tone = v.tone};
    if (v.steps.empty()) {
        part.notes.push_back(Note{v.at, v.length, *v.frequency, 1.0f});
    } else {
        AddSequence(v, v.steps, v.at, v.stepSeconds, false, part);
    }
    return part;
}

// Needs a non-empty pattern when total is above zero, or song would never grow.
std::vector<Step> Repeated(const std::vector<Step>& steps, std::size_t total) {
    std::vector<Step> song;
    song.reserve(total);
    while (song.size() < total) song.insert(song.end(), steps.begin(), steps.end());
    return song;
}

Part MusicPart(const Recipe& r, const Voice& v) {
    Part part{.tone = v.tone};
    const std::size_t total = std::size_t(r.bars) * r.meter * v.stepsPerBeat;
    // At tempo 120 with 4 steps per beat, a step lasts 0.125 seconds.
    const double stepSeconds = 60.0 / r.tempo / v.stepsPerBeat;
    AddSequence(v, Repeated(v.steps, total), 0.0, stepSeconds, true, part);
    return part;
}

double EndOf(const Part& part) {
    double end = 0.0;
    for (const Note& n : part.notes) end = std::max(end, n.start + n.gate + part.tone.envelope.release);
    return end;
}

}  // namespace

Score Arrange(const Recipe& r) {
    Score score{.gain = r.gain, .echo = r.echo, .seed = SeedOf(r)};
    for (const Voice& v : r.voices) {
        score.parts.push_back(r.kind == Recipe::Kind::Music ? MusicPart(r, v) : EffectPart(v));
    }
    if (r.kind == Recipe::Kind::Music) {
        score.loops = true;
        // Length comes from the bars, not the notes, so release tails cannot stretch the loop.
        score.seconds = r.bars * r.meter * 60.0 / r.tempo;
    } else {
        for (const Part& part : score.parts) score.seconds = std::max(score.seconds, EndOf(part));
    }
    return score;
}

}  // namespace engine
