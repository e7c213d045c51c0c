/*
 * Builds the loot box's animator controller in code, with one state and one clip per tier. Box
 * creates it on first use by calling BoxClip for each tier, which combines scale, rotation and
 * on/off curves with the sound and reveal events. The curves share two moments, the opening and
 * the reveal, both given as fractions of the clip and multiplied by its length.
 */
#include "skills/LootBoxAnimations.h"

#include <string>
#include <utility>
#include <vector>

#include "skills/LootBoxSettings.h"

namespace {

using namespace engine;
namespace B = lootbox_settings::Box;

FloatCurve Curve(std::string_view path, CurveProperty property, std::vector<FloatKey> keys) {
    return {.path = std::string(path), .property = property, .keys = std::move(keys)};
}

// Off before `time` (seconds), on from then.
FloatCurve SwitchOn(std::string_view path, float time) {
    // Step keys hold their value until the next key, so the part switches at once instead of
    // blending.
    return Curve(path, CurveProperty::Active, {{0, 0, Interpolation::Step}, {time, 1, Interpolation::Step}});
}

FloatCurve SwitchOff(std::string_view path, float time) {
    return Curve(path, CurveProperty::Active, {{0, 1, Interpolation::Step}, {time, 0, Interpolation::Step}});
}

std::vector<FloatCurve> Scaled(std::string_view path, const std::vector<FloatKey>& keys) {
    return {Curve(path, CurveProperty::ScaleX, keys), Curve(path, CurveProperty::ScaleY, keys)};
}

// The box drops in, settles, and swells as the lid gives.
std::vector<FloatKey> BoxScale(float length) {
    const float open = B::kOpenTime * length;
    // For a 2 s clip the drop overshoots to 1.12 at 0.2 s and settles at 0.32 s. The keys stay in
    // time order only while kOpenTime is above 0.2.
    return {{0, 0.3f}, {0.1f * length, 1.12f}, {0.16f * length, 1.0f}, {open - 0.04f * length, 0.92f},
            {open, 1.25f}, {open + 0.08f * length, 1.0f}};
}

// Rattles left and right between landing and the lid giving, quicker toward the end.
std::vector<FloatKey> BoxRattle(float length, int shakes) {
    const float from = 0.2f * length;
    const float to = (B::kOpenTime - 0.03f) * length;
    // One shake is two swings, evenly spaced. With shakes = 2 there are four, peaking at 0.5, 1.5,
    // 2.5 and 3.5 steps with signs +, -, +, -; zero keys at both ends keep the box upright before
    // and after.
    const float step = (to - from) / static_cast<float>(shakes * 2);
    std::vector<FloatKey> keys{{0, 0}, {from, 0}};
    for (int i = 0; i < shakes * 2; ++i) {
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        keys.push_back({from + step * (static_cast<float>(i) + 0.5f), side * B::kShakeAngle});
    }
    keys.push_back({to, 0});
    return keys;
}

std::vector<AnimationEvent> Events(int shakes) {
    std::vector<AnimationEvent> events;
    // Event times stay fractions of the clip, unlike the curve keys, which are multiplied by the
    // length. The step spans one full shake, so each sound falls at the start of a left-right pair
    // in BoxRattle.
    const float step = (B::kOpenTime - 0.03f - 0.2f) / static_cast<float>(shakes);
    for (int i = 0; i < shakes; ++i) {
        events.push_back({.time = 0.2f + step * static_cast<float>(i),
                          .name = std::string(LootBoxAnimations::kSoundEvent),
                          .intParameter = B::kShakeSound});
    }
    events.push_back(
        {.time = B::kOpenTime, .name = std::string(LootBoxAnimations::kSoundEvent), .intParameter = B::kOpenSound});
    events.push_back({.time = B::kRevealTime, .name = std::string(LootBoxAnimations::kRevealEvent)});
    return events;
}

AnimationClip BoxClip(std::string_view state, const B::BoxClip& look) {
    const float length = look.length;
    const float open = B::kOpenTime * length;
    const float reveal = B::kRevealTime * length;
    std::vector<FloatCurve> curves = Scaled(LootBoxAnimations::kBoxPath, BoxScale(length));
    curves.push_back(Curve(LootBoxAnimations::kBoxPath, CurveProperty::Rotation, BoxRattle(length, look.shakes)));
    curves.push_back(SwitchOff(LootBoxAnimations::kClosedPath, open));
    curves.push_back(SwitchOn(LootBoxAnimations::kOpenPath, open));
    curves.push_back(SwitchOn(LootBoxAnimations::kRayPath, open));
    // The ray bursts 15% past its final size and then shrinks back: a rayScale of 2 peaks at 2.3
    // and ends at 2.
    for (FloatCurve& ray : Scaled(LootBoxAnimations::kRayPath,
                                  {{open, 0.1f}, {open + 0.12f * length, look.rayScale * 1.15f}, {length, look.rayScale}})) {
        curves.push_back(std::move(ray));
    }
    curves.push_back(Curve(LootBoxAnimations::kRayPath, CurveProperty::Rotation, {{open, 0}, {length, look.raySpin}}));
    // Closed and Open lie below the box's path and vanish with it; the ray and the result are its
    // siblings and stay visible.
    curves.push_back(SwitchOff(LootBoxAnimations::kBoxPath, reveal));
    curves.push_back(SwitchOn(LootBoxAnimations::kResultPath, reveal));
    // The peak comes 30% of the way from the reveal to the end: with the reveal at 1 s of a 2 s
    // clip, at 1.3 s.
    for (FloatCurve& result :
         Scaled(LootBoxAnimations::kResultPath, {{reveal, 0.5f}, {reveal + 0.3f * (length - reveal), 1.1f}, {length, 1.0f}})) {
        curves.push_back(std::move(result));
    }
    return {.name = std::string(state), .length = length, .loop = false, .curves = std::move(curves),
            .events = Events(look.shakes)};
}

}  // namespace

std::shared_ptr<const AnimatorController> LootBoxAnimations::Box() {
    // A function-local static, so the controller is built once and shared by later calls.
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto made = std::make_shared<AnimatorController>();
        AnimatorLayer layer{.name = "Base"};
        for (size_t tier = 0; tier < B::kStates.size(); ++tier) {
            const std::string state(B::kStates[tier]);
            // kStates and kClips are read with the same index and must keep the same tier order.
            // LootBoxManager plays states by their kStates name, so state and clip take it
            // unchanged.
            made->clips.push_back(BoxClip(state, B::kClips[tier]));
            layer.states.push_back({.name = state, .clip = state});
        }
        made->layers.push_back(std::move(layer));
        return made;
    }();
    return controller;
}
