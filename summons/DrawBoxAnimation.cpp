/*
 * Builds the draw box's animator controller in code. Rattle, GrowInto and Open each make a clip
 * out of curves keyed over time, Transitions makes the table that links the states, and Controller
 * joins the two. The boxes are addressed by one index, 0 to 3, which has to mean the same box in
 * kClosedBoxes, in the grade limits of Transitions and in the state names from the settings. No
 * transition leaves Idle, so the first box state has to be entered directly; from there the grade
 * and set parameters choose the path.
 */
#include "summons/DrawBoxAnimation.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "summons/SummonSettings.h"

namespace S = summon_settings;

namespace {

using namespace engine;

constexpr std::array<const char*, 4> kClosedBoxes{"Stage/Shaker/Wooden", "Stage/Shaker/Iron", "Stage/Shaker/Golden",
                                                  "Stage/Shaker/Crystal"};
constexpr const char* kOpened = "Stage/Shaker/Opened";
constexpr const char* kShaker = "Stage/Shaker";
constexpr const char* kStage = "Stage";
constexpr const char* kGlow = "Stage/Glow";
constexpr const char* kBurst = "Stage/Burst";
constexpr const char* kReveal = "Reveal";
constexpr float kRevealAt = 0.55f;   // of the single result: the card appears as the box vanishes
constexpr float kEventAt = 0.98f;

FloatCurve Curve(std::string path, CurveProperty property, std::vector<FloatKey> keys) {
    return {.path = std::move(path), .property = property, .keys = std::move(keys)};
}

// A single key at time 0 holds for the whole clip. Active curves carry 1 for on and 0 for off.
FloatCurve Shown(std::string path, bool shown) {
    return Curve(std::move(path), CurveProperty::Active, {{.time = 0.0f, .value = shown ? 1.0f : 0.0f}});
}

// Both axes get the same keys, so the part changes size without being stretched.
void Scale(std::vector<FloatCurve>& curves, const std::string& path, const std::vector<FloatKey>& keys) {
    curves.push_back(Curve(path, CurveProperty::ScaleX, keys));
    curves.push_back(Curve(path, CurveProperty::ScaleY, keys));
}

// Only `shownBox` of the closed boxes is up; the opened box and the result stay hidden.
std::vector<FloatCurve> BoxShown(int shownBox) {
    std::vector<FloatCurve> curves;
    for (int box = 0; box < static_cast<int>(kClosedBoxes.size()); ++box) {
        curves.push_back(Shown(kClosedBoxes[static_cast<std::size_t>(box)], box == shownBox));
    }
    curves.push_back(Shown(kOpened, false));
    curves.push_back(Shown(kReveal, false));
    curves.push_back(Shown(kGlow, true));
    // Open ends with the stage scaled to 0, so the box clips have to write 1 again; without this
    // the next draw would play on an invisible stage.
    Scale(curves, kStage, {{.time = 0.0f, .value = 1.0f}});
    return curves;
}

AnimationClip Rattle() {
    const float t = S::kShakeSeconds;
    std::vector<FloatCurve> curves = BoxShown(0);
    curves.push_back(Shown(kBurst, false));
    // The swings go 9 each way, then 7, and end at 0, so the next clip takes over an upright box.
    curves.push_back(Curve(kShaker, CurveProperty::Rotation,
                           {{0.0f, 0.0f}, {t * 0.2f, -9.0f}, {t * 0.4f, 9.0f}, {t * 0.6f, -7.0f},
                            {t * 0.8f, 7.0f}, {t, 0.0f}}));
    Scale(curves, kGlow, {{0.0f, 0.7f}, {t, 1.05f, Interpolation::Smooth}});
    return {.name = "Rattle", .length = t, .curves = std::move(curves)};
}

// The previous box bursts into this one.
AnimationClip GrowInto(int box) {
    const float t = S::kUpgradeSeconds;
    std::vector<FloatCurve> curves = BoxShown(box);
    // Step keeps the burst on until 0.8 of the clip and then drops it at once. Its growth ends at
    // the same moment, so it disappears at full size.
    curves.push_back(Curve(kBurst, CurveProperty::Active, {{0.0f, 1.0f}, {t * 0.8f, 0.0f, Interpolation::Step}}));
    Scale(curves, kBurst, {{0.0f, 0.3f}, {t * 0.8f, 1.5f, Interpolation::Smooth}});
    // The new box arrives at 1.35 times its size and settles to 1. The scale sits on the shaker,
    // so the glow and the burst beside it are not resized with the box.
    Scale(curves, kShaker, {{0.0f, 1.35f}, {t, 1.0f, Interpolation::Smooth}});
    curves.push_back(Curve(kShaker, CurveProperty::Rotation, {{0.0f, 0.0f}}));
    // The index becomes part of the clip name, 2 giving Grow2. Controller writes these names out
    // in its states, so both places have to change together.
    return {.name = "Grow" + std::to_string(box), .length = t, .curves = std::move(curves)};
}

AnimationClip Open(std::string name, bool single, std::string event) {
    const float t = S::kOpenSeconds;
    std::vector<FloatCurve> curves;
    // Any of the four boxes can be the one before this clip, so all of them are switched off.
    for (const char* box : kClosedBoxes) curves.push_back(Shown(box, false));
    curves.push_back(Shown(kOpened, true));
    curves.push_back(Shown(kGlow, true));
    curves.push_back(Curve(kShaker, CurveProperty::Rotation, {{0.0f, 0.0f}}));
    Scale(curves, kShaker, {{0.0f, 1.0f}});
    curves.push_back(Curve(kBurst, CurveProperty::Active, {{0.0f, 1.0f}, {t * 0.7f, 0.0f, Interpolation::Step}}));
    Scale(curves, kBurst, {{0.0f, 0.2f}, {t * 0.6f, 1.8f, Interpolation::Smooth}});
    Scale(curves, kGlow, {{0.0f, 1.0f}, {t * 0.5f, 1.5f, Interpolation::Smooth}});
    Scale(curves, kStage, {{0.0f, 1.0f}, {t * 0.5f, 1.08f}, {t * 0.62f, 0.0f, Interpolation::Smooth}});
    curves.push_back(single ? Curve(kReveal, CurveProperty::Active,
                                    {{0.0f, 0.0f}, {t * kRevealAt, 1.0f, Interpolation::Step}})
                            : Shown(kReveal, false));
    return {.name = std::move(name),
            .length = t,
            .curves = std::move(curves),
            .events = {{.time = kEventAt, .name = std::move(event)}}};
}

AnimatorCondition GradeAbove(int grade) {
    return {.parameter = std::string(S::kGradeParameter), .mode = ConditionMode::Greater,
            .threshold = static_cast<float>(grade)};
}

// The comparison is strict, so callers pass top + 1 to let the top grade itself through.
AnimatorCondition GradeBelow(int grade) {
    return {.parameter = std::string(S::kGradeParameter), .mode = ConditionMode::Less,
            .threshold = static_cast<float>(grade)};
}

AnimatorCondition IsSet(bool set) {
    return {.parameter = std::string(S::kSetParameter), .mode = set ? ConditionMode::IsTrue : ConditionMode::IsFalse};
}

// From each box: on to the next box while the grade is above this box's top grade,
// else open as a set or as a single.
std::vector<AnimatorTransition> Transitions() {
    // The highest grade each box stands for: 0 and 1 open from the first, 2 and 3 from the second,
    // 4 from the third, 5 from the last. Grade 4 is above 1 and above 3 but not above 4, so it
    // passes two boxes and opens from the third.
    const std::array<int, 4> topGrade{1, 3, 4, 5};
    std::vector<AnimatorTransition> transitions;
    for (std::size_t box = 0; box < S::kBoxStates.size(); ++box) {
        const std::string from(S::kBoxStates[box]);
        const int top = topGrade[box];
        // The last box has nothing to grow into and gets only the two opening transitions, so the
        // grade has to be 5 or lower for it to open.
        if (box + 1 < S::kBoxStates.size()) {
            transitions.push_back({.from = from, .to = std::string(S::kBoxStates[box + 1]),
                                   .conditions = {GradeAbove(top)}, .hasExitTime = true});
        }
        // For whole grades, above top and below top + 1 exclude each other and leave no gap, so
        // together with the set flag exactly one transition applies. The exit time lets the box's
        // clip play before the next state takes over.
        transitions.push_back({.from = from, .to = std::string(S::kSetResultState),
                               .conditions = {GradeBelow(top + 1), IsSet(true)}, .hasExitTime = true});
        transitions.push_back({.from = from, .to = std::string(S::kSingleResultState),
                               .conditions = {GradeBelow(top + 1), IsSet(false)}, .hasExitTime = true});
    }
    return transitions;
}

}  // namespace

std::shared_ptr<const AnimatorController> DrawBoxAnimation::Controller() {
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters = {{.name = std::string(S::kGradeParameter), .type = AnimatorParameterType::Int},
                              {.name = std::string(S::kSetParameter), .type = AnimatorParameterType::Bool}};
    controller->clips = {Rattle(), GrowInto(1), GrowInto(2), GrowInto(3),
                         Open("OpenSingle", true, std::string(S::kShowButtonsEvent)),
                         Open("OpenSet", false, std::string(S::kStartDrawItemsEvent))};
    controller->layers = {{.name = "Base",
                           .defaultState = "Idle",
                           .states = {{.name = "Idle"},
                                      {.name = std::string(S::kBoxStates[0]), .clip = "Rattle"},
                                      {.name = std::string(S::kBoxStates[1]), .clip = "Grow1"},
                                      {.name = std::string(S::kBoxStates[2]), .clip = "Grow2"},
                                      {.name = std::string(S::kBoxStates[3]), .clip = "Grow3"},
                                      {.name = std::string(S::kSingleResultState), .clip = "OpenSingle"},
                                      {.name = std::string(S::kSetResultState), .clip = "OpenSet"}},
                           .transitions = Transitions()}};
    return controller;
}
