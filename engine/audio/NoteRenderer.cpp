/*
 * Synthesizes one note and adds it to a stereo mix, on top of what the mix already holds.
 * RenderNote sets up the state of the note, then picks the Render instance for its wave once, so
 * the sample loop has no wave switch. For each sample the pitch track gives a phase increment, the
 * oscillator turns it into a value, the active filters shape it, and the contour and pan gains
 * scale it. That state lasts for one call, so notes share nothing but the mix and the constant
 * sine table.
 */
#include "engine/audio/NoteRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Looks the sine up with linear interpolation for a phase from 0 to 1. The table holds one extra
// entry so that i + 1 stays inside it: phase 1 gives x = 1024, i = 1023 and a fraction of 1, which
// reads the last entry.
float SineOfPhase(float phase) {
    constexpr int kSize = 1024;
    static const auto table = [] {
        std::array<float, kSize + 1> t{};
        for (int i = 0; i <= kSize; ++i) t[i] = std::sin(kTwoPi * float(i) / kSize);
        return t;
    }();
    const float x = phase * kSize;
    const int i = std::min(int(x), kSize - 1);
    return table[i] + (table[i + 1] - table[i]) * (x - float(i));
}

// Softens the jump of a saw or square edge so high notes do not alias into hiss.
float PolyBlep(float t, float dt) {
    // Just after the edge the correction runs from -1 back to 0, just before it from 0 up to 1. A
    // saw subtracts it, so its jump from 1 to -1 passes through 0 instead.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

// Keeps its phase in [0, 1) between samples; the wave is a template argument, so one object must
// be read with the same wave throughout.
class Oscillator {
public:
    // A xorshift generator stays at zero forever once it is there, so the lowest bit is forced on;
    // seeds 2 and 3 therefore give the same noise.
    Oscillator(const Tone& tone, uint32_t seed) : duty_(tone.duty), noise_(seed | 1u) { held_ = NextNoise(); }

    template <Wave W>
    float Next(float increment) {
        // The cap keeps the two smoothing zones of PolyBlep from overlapping; the phase itself
        // still moves by the full increment.
        const float value = Sample<W>(std::min(increment, 0.5f));
        phase_ += increment;
        if (phase_ >= 1.0f) {
            phase_ -= std::floor(phase_);
            // Noise draws a new value only when the phase wraps, so pitch sets its colour: 441 Hz
            // at 44100 Hz holds each value for 100 samples.
            if constexpr (W == Wave::Noise) held_ = NextNoise();
        }
        return value;
    }

private:
    template <Wave W>
    float Sample(float dt) const {
        if constexpr (W == Wave::Sine) {
            return SineOfPhase(phase_);
        } else if constexpr (W == Wave::Triangle) {
            // The quarter shift starts the triangle at 0 and rising, as the sine does: phase 0
            // gives 0, 0.25 gives 1 and 0.75 gives -1.
            float x = phase_ + 0.25f;
            if (x >= 1.0f) x -= 1.0f;
            return 1.0f - 4.0f * std::abs(x - 0.5f);
        } else if constexpr (W == Wave::Saw) {
            return 2.0f * phase_ - 1.0f - PolyBlep(phase_, dt);
        } else if constexpr (W == Wave::Square) {
            // Phase counted from the falling edge. With a duty of 0.25, phase 0.25 gives 1.0,
            // which wraps to 0, where PolyBlep expects the edge.
            float fall = phase_ + 1.0f - duty_;
            if (fall >= 1.0f) fall -= 1.0f;
            return (phase_ < duty_ ? 1.0f : -1.0f) + PolyBlep(phase_, dt) - PolyBlep(fall, dt);
        } else {
            return held_;
        }
    }

    float NextNoise() {
        noise_ ^= noise_ << 13;
        noise_ ^= noise_ >> 17;
        noise_ ^= noise_ << 5;
        // The top 24 bits fit a float exactly and map to -1 up to just below 1.
        return float(noise_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
    }

    float duty_;
    uint32_t noise_;
    float held_ = 0.0f;
    float phase_ = 0.0f;
};

// Linear attack, then curved decay and release that land exactly on their targets.
class Contour {
public:
    // Held needs the other members, so releaseFrom_ must stay declared last. A gate that ends
    // within the attack releases from the level reached: attack 0.1 and gate 0.05 give 0.5.
    Contour(const Envelope& e, double gate)
        : attack_(std::max(e.attack, kMinAttack)), decay_(e.decay), sustain_(e.sustain),
          release_(std::max(e.release, kMinRelease)), gate_(float(gate)), inverseAttack_(1.0f / attack_),
          inverseDecay_(decay_ > 0.0f ? 1.0f / decay_ : 0.0f), inverseRelease_(1.0f / release_),
          releaseFrom_(Held(gate_)) {}

    double Duration() const { return double(gate_) + release_; }

    float Level(float t) const {
        if (t < gate_) return Held(t);
        // Squaring makes the release fall fast first; halfway through, a quarter of the starting
        // level is left.
        const float left = 1.0f - (t - gate_) * inverseRelease_;
        return left <= 0.0f ? 0.0f : releaseFrom_ * left * left;
    }

private:
    float Held(float t) const {
        if (t < attack_) return t * inverseAttack_;
        t -= attack_;
        // A decay of 0 always returns here, so its inverse of 0 is never used. With sustain 0.7,
        // the level halfway through a decay is 0.7 + 0.3 * 0.25 = 0.775.
        if (t >= decay_) return sustain_;
        const float left = 1.0f - t * inverseDecay_;
        return sustain_ + (1.0f - sustain_) * left * left;
    }

    float attack_, decay_, sustain_, release_, gate_;
    float inverseAttack_, inverseDecay_, inverseRelease_, releaseFrom_;
};

// One-pole low-pass whose cut-off follows an exponential sweep.
class OnePole {
public:
    OnePole(Sweep sweep, double seconds, int sampleRate)
        : sweep_(sweep), seconds_(seconds), sampleRate_(sampleRate) {
        if (Active()) Tune(sweep_.from);
    }

    bool Active() const { return sweep_.from > 0.0f; }
    bool Sweeps() const { return sweep_.to != sweep_.from; }

    // Equal times give equal ratios: a sweep from 200 to 800 Hz passes 400 Hz halfway. The cut-off
    // stays at its end value after seconds_.
    void Retune(double t) { Tune(sweep_.from * std::pow(double(sweep_.to) / sweep_.from, std::min(t / seconds_, 1.0))); }

    float LowPass(float x) { return state_ += coefficient_ * (x - state_); }
    // Both filters advance the same state_, so one object serves as either low-pass or high-pass,
    // not both.
    float HighPass(float x) { return x - LowPass(x); }

private:
    void Tune(double hz) { coefficient_ = float(1.0 - std::exp(-2.0 * std::numbers::pi * hz / sampleRate_)); }

    Sweep sweep_;
    double seconds_;
    int sampleRate_;
    float coefficient_ = 1.0f;
    float state_ = 0.0f;
};

class PitchTrack {
public:
    PitchTrack(const Tone& tone, const Glide& glide, double seconds, int sampleRate)
        : hz_(glide.from), target_(glide.to),
          glideFrames_(std::max<long>(1, std::lround((glide.seconds > 0.0f ? glide.seconds : seconds) * sampleRate))),
          ratio_(std::pow(double(glide.to) / glide.from, 1.0 / double(glideFrames_))),
          vibratoStep_(tone.vibratoRate / float(sampleRate)),
          vibratoDepth_(tone.vibratoDepth * float(std::numbers::ln2 / 12.0)), invRate_(1.0f / float(sampleRate)) {}

    // Phase increment of the next sample.
    float Next() {
        float hz = float(hz_);
        if (frame_ < glideFrames_) {
            hz_ *= ratio_;
            // Lands on the exact target, dropping the rounding error of the repeated
            // multiplication.
            if (++frame_ == glideFrames_) hz_ = target_;
        }
        if (vibratoDepth_ > 0.0f) {
            hz *= 1.0f + vibratoDepth_ * SineOfPhase(vibratoPhase_);
            vibratoPhase_ += vibratoStep_;
            if (vibratoPhase_ >= 1.0f) vibratoPhase_ -= 1.0f;
        }
        return hz * invRate_;
    }

private:
    double hz_;
    double target_;
    long glideFrames_;
    double ratio_;
    long frame_ = 0;
    float vibratoStep_;
    float vibratoDepth_;
    float vibratoPhase_ = 0.0f;
    float invRate_;
};

struct PanGains {
    float left;
    float right;
};

// Equal power, unity in the centre.
PanGains PanOf(float pan, float amplitude) {
    // Maps pan -1 to 1 onto 0 to a quarter turn. In the centre each side gets sqrt(2) * cos(45°) =
    // 1; hard left gives sqrt(2) and 0.
    const float angle = (pan + 1.0f) * std::numbers::pi_v<float> / 4.0f;
    return {amplitude * std::numbers::sqrt2_v<float> * std::cos(angle),
            amplitude * std::numbers::sqrt2_v<float> * std::sin(angle)};
}

struct NoteVoice {
    Contour contour;
    Oscillator oscillator;
    PitchTrack pitch;
    OnePole lowpass;
    OnePole highpass;
    PanGains gains;
};

// Filters retune once per block; a block also ends where a wrapping mix folds over.
template <Wave W>
void Render(NoteVoice& v, std::size_t first, long length, int sampleRate, StereoMix& mix) {
    constexpr long kBlock = 32;
    const long frames = long(mix.Frames());
    // Without wrapping, the note is cut at the end of the mix, and one that starts beyond the end
    // gets length 0.
    if (!mix.wraps) length = std::min(length, frames - std::min(long(first), frames));
    const float secondsPerFrame = 1.0f / float(sampleRate);
    long at = long(first % std::size_t(std::max(frames, 1L)));
    for (long k = 0; k < length;) {
        const float start = float(k) * secondsPerFrame;
        if (v.lowpass.Sweeps()) v.lowpass.Retune(start);
        if (v.highpass.Sweeps()) v.highpass.Retune(start);
        // The last bound is the room left before the end of the mix: with 100 frames and at = 90,
        // the block stops after 10 and the next one writes from frame 0.
        const long end = std::min({length, k + kBlock, k + frames - at});
        float* left = mix.left.data() + at;
        float* right = mix.right.data() + at;
        for (long j = k; j < end; ++j) {
            float x = v.oscillator.template Next<W>(v.pitch.Next());
            if (v.lowpass.Active()) x = v.lowpass.LowPass(x);
            if (v.highpass.Active()) x = v.highpass.HighPass(x);
            // The envelope follows the note's own frame count, so folding over does not disturb
            // it.
            x *= v.contour.Level(float(j) * secondsPerFrame);
            *left++ += x * v.gains.left;
            *right++ += x * v.gains.right;
        }
        at += end - k;
        if (at == frames) at = 0;
        k = end;
    }
}

}  // namespace

void RenderNote(const Tone& tone, const Note& note, uint32_t seed, int sampleRate, StereoMix& mix) {
    const Contour contour(tone.envelope, note.gate);
    // Includes the release, so sweeps, and glides without a time of their own, run until the note
    // is silent.
    const double seconds = contour.Duration();
    NoteVoice v{contour,
                Oscillator(tone, seed),
                PitchTrack(tone, note.pitch, seconds, sampleRate),
                OnePole(tone.lowpass, seconds, sampleRate),
                OnePole(tone.highpass, seconds, sampleRate),
                PanOf(tone.pan, tone.gain * note.velocity)};
    const auto first = std::size_t(std::lround(note.start * sampleRate));
    const long length = std::lround(seconds * sampleRate);
    switch (tone.wave) {
        case Wave::Sine: return Render<Wave::Sine>(v, first, length, sampleRate, mix);
        case Wave::Square: return Render<Wave::Square>(v, first, length, sampleRate, mix);
        case Wave::Triangle: return Render<Wave::Triangle>(v, first, length, sampleRate, mix);
        case Wave::Saw: return Render<Wave::Saw>(v, first, length, sampleRate, mix);
        case Wave::Noise: return Render<Wave::Noise>(v, first, length, sampleRate, mix);
    }
}

}  // namespace engine
