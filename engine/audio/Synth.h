#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/Recipe.h"

namespace engine {

// The loudest sample of a clip sits at this fraction of full scale times the recipe's gain.
inline constexpr float kPeakHeadroom = 0.9f;

// Deterministic: the same recipe always gives the same samples. Music renders exactly its
// bars and folds note and echo tails over its start, so the loop has no seam.
AudioClip Synthesize(const Recipe& recipe, int sampleRate = kAudioSampleRate);

}  // namespace engine
