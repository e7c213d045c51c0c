/*
 * Evaluates keyframe lists at a given time. A binary search finds the key to start from; floats
 * and colours then blend towards the next key with the easing stored in the earlier one, while
 * sprites and stepped floats take the found key's value. The search relies on the keys being in
 * time order.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

namespace {

float Ease(Interpolation interpolation, float t) {
    switch (interpolation) {
        case Interpolation::Step:
            // A fraction of 0 holds the earlier key's value until the next key is reached.
            return 0.0f;
        case Interpolation::Smooth:
            // Slow at both ends: t = 0.25 gives 0.0625 * 2.5, about 0.156.
            return t * t * (3.0f - 2.0f * t);
        case Interpolation::Linear:
            break;
    }
    return t;
}

// Index of the last key at or before time, or 0 when time precedes every key.
template <class Key>
size_t KeyAtOrBefore(const std::vector<Key>& keys, float time) {
    // Of keys that share a time the last one wins: times 0, 1, 1, 2 at time 1 give index 2.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const Key& key) { return t < key.time; });
    return after == keys.begin() ? 0 : static_cast<size_t>(after - keys.begin()) - 1;
}

// The eased fraction between key i and the next one.
template <class Key>
float SegmentFraction(const std::vector<Key>& keys, size_t i, float time) {
    const Key& from = keys[i];
    const Key& to = keys[i + 1];
    const float span = to.time - from.time;
    const float t = span > 0.0f ? std::clamp((time - from.time) / span, 0.0f, 1.0f) : 1.0f;
    return Ease(from.interpolation, t);
}

template <class Key, class Blend>
auto Interpolate(const std::vector<Key>& keys, float time, Blend blend) {
    const size_t i = KeyAtOrBefore(keys, time);
    // Handling the last key here keeps SegmentFraction from reading past the end.
    if (i + 1 >= keys.size() || time <= keys[i].time) return keys[i].value;
    return blend(keys[i].value, keys[i + 1].value, SegmentFraction(keys, i, time));
}

}  // namespace

float Evaluate(const std::vector<FloatKey>& keys, float time) {
    return Interpolate(keys, time, [](float a, float b, float t) { return a + (b - a) * t; });
}

float EvaluateStepped(const std::vector<FloatKey>& keys, float time) { return keys[KeyAtOrBefore(keys, time)].value; }

AnimColor Evaluate(const std::vector<ColorKey>& keys, float time) {
    return Interpolate(keys, time, AnimColor::Lerp);
}

std::string_view Evaluate(const std::vector<SpriteKey>& keys, float time) {
    return keys[KeyAtOrBefore(keys, time)].sprite;
}

}  // namespace engine
