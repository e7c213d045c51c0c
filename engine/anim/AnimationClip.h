#pragma once
// A clip: keyframed values of named parts over time and events at points of its course.
// Plain data, declared with designated initializers. Key times are in seconds and in
// time order; event times are normalized (0 = start, 1 = end) and in time order.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimColor.h"

namespace engine {

// How a key moves to the next one.
enum class Interpolation { Linear, Step, Smooth };

enum class CurveProperty {
    PositionX,
    PositionY,
    Rotation,
    ScaleX,
    ScaleY,
    Active,  // the part's active flag: on at 0.5 and above, always stepped
    Float,   // a named float of the part's AnimatedPropertyTarget
};

struct FloatKey {
    float time = 0.0f;
    float value = 0.0f;
    Interpolation interpolation = Interpolation::Linear;
};

struct ColorKey {
    float time = 0.0f;
    AnimColor value{};
    Interpolation interpolation = Interpolation::Linear;
};

struct SpriteKey {
    float time = 0.0f;
    std::string sprite{};
};

// path: child names below the animator's object separated by '/'; "" is the object itself.
struct FloatCurve {
    std::string path{};
    CurveProperty property = CurveProperty::Float;
    std::string name{};  // only for CurveProperty::Float
    std::vector<FloatKey> keys{};
};

struct ColorCurve {
    std::string path{};
    std::string name{};  // e.g. "color", "tint"
    std::vector<ColorKey> keys{};
};

struct SpriteCurve {
    std::string path{};
    std::string name = "sprite";
    std::vector<SpriteKey> keys{};
};

struct AnimationEvent {
    float time = 0.0f;
    std::string name{};
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter{};
};

struct AnimationClip {
    std::string name{};
    float length = 1.0f;
    bool loop = false;
    std::vector<FloatCurve> curves{};
    std::vector<ColorCurve> colorCurves{};
    std::vector<SpriteCurve> spriteCurves{};
    std::vector<AnimationEvent> events{};
};

// Values at a time in seconds; before the first key the first value, after the last the last.
// Keys must not be empty.
float Evaluate(const std::vector<FloatKey>& keys, float time);
float EvaluateStepped(const std::vector<FloatKey>& keys, float time);
AnimColor Evaluate(const std::vector<ColorKey>& keys, float time);
std::string_view Evaluate(const std::vector<SpriteKey>& keys, float time);

}  // namespace engine
