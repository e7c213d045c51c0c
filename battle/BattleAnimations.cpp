/*
 * Builds the animator controllers of the hero, mount and pet from keyframes written in code.
 * States refer to clips, and transitions to states and parameters, by name, so a rename has to be
 * made in each place. Hero and mount share RiderController and differ only in where the rider sits
 * in the hierarchy; the pet uses the base layer alone. Each controller is built on the first
 * request and then shared as const, so figures must not expect a private copy.
 */
#include "battle/BattleAnimations.h"

#include <string>
#include <utility>

namespace {

using namespace engine;

FloatCurve Curve(std::string path, CurveProperty property, std::vector<FloatKey> keys) {
    return {.path = std::move(path), .property = property, .keys = std::move(keys)};
}

AnimationClip Clip(std::string name, float length, bool loop, std::vector<FloatCurve> curves) {
    return {.name = std::move(name), .length = length, .loop = loop, .curves = std::move(curves)};
}

// Has no condition: the exit time alone triggers it, which is how a one-shot state ends without
// help from game code.
AnimatorTransition BackTo(std::string from, std::string to) {
    return {.from = std::move(from), .to = std::move(to), .hasExitTime = true, .exitTime = 1.0f};
}

// Hit has a way out but no transition leading in. It returns to Idle even for a walking figure,
// which then goes on to Walk if the parameter is still set.
std::vector<AnimatorTransition> WalkTransitions() {
    return {{.from = "Idle", .to = "Walk", .conditions = {{.parameter = "Walk"}}},
            {.from = "Walk", .to = "Idle", .conditions = {{.parameter = "Walk", .mode = ConditionMode::IsFalse}}},
            BackTo("Hit", "Idle")};
}

// Idle, Walk and Hit.
AnimatorLayer BaseLayer() {
    return {.name = "Base",
            .defaultState = "Idle",
            .states = {{.name = "Idle", .clip = "Idle"}, {.name = "Walk", .clip = "Walk"}, {.name = "Hit", .clip = "Hit"}},
            .transitions = WalkTransitions()};
}

constexpr AnimColor kHitFlash{0.85f, 0.1f, 0.1f, 1.0f};

// The figure's pictures below `body` that flash red when it is hit.
std::vector<ColorCurve> Flash(const std::string& body, const std::vector<std::string>& parts) {
    // Keys start and end on black and peak at 0.05 s. The last key at 0.2 s matches the length of
    // the Hit clip; change both together, or the flash may be cut off before it fades.
    std::vector<ColorCurve> curves;
    for (const std::string& part : parts) {
        curves.push_back({.path = body + "/" + part,
                          .name = "tint",
                          .keys = {{0, AnimColor::Black()}, {0.05f, kHitFlash}, {0.2f, AnimColor::Black()}}});
    }
    return curves;
}

// A bob while idle and walking and a flinch when hit, of the art under `body`; the
// flash curves tint the figure's pictures as it flinches.
std::vector<AnimationClip> BodyClips(const std::string& body, float bob, std::vector<ColorCurve> flash) {
    AnimationClip hit = Clip("Hit", 0.2f, false,
                             {Curve(body, CurveProperty::ScaleY, {{0, 1}, {0.08f, 0.82f}, {0.2f, 1}}),
                              Curve(body, CurveProperty::Rotation, {{0, 0}, {0.08f, -8}, {0.2f, 0}})});
    hit.colorCurves = std::move(flash);
    // Both loops end on the value they start with, so they repeat without a jump. A `bob` of 1.5
    // lifts the art by 0.6 while idle and by 1.5 while walking.
    return {
        Clip("Idle", 1.2f, true, {Curve(body, CurveProperty::PositionY, {{0, 0}, {0.6f, bob * 0.4f}, {1.2f, 0}})}),
        Clip("Walk", 0.4f, true, {Curve(body, CurveProperty::PositionY, {{0, 0}, {0.2f, bob}, {0.4f, 0}})}),
        std::move(hit),
    };
}

// Paths are relative to the rider's root, not to the animated body, so the same list serves the
// hero on foot and in the saddle.
const std::vector<std::string>& HeroParts() {
    static const std::vector<std::string> parts = {"body", "armor", "Hair", "helmet_1", "shoulder_L",
                                                   "HandL/arm_L", "HandR/arm_R"};
    return parts;
}

// Swing, bow shot and spell of the hero's front hand; the swing opens the hit box.
std::vector<AnimationClip> ActionClips(const std::string& hand, const std::string& attackPoint) {
    // The hand draws back to 70 degrees by 0.4 s and strikes through to -85 by 0.55 s. The hit box
    // is on from 0.45 s to 0.62 s, around the blow; retiming the swing means moving these keys
    // too. Step keys switch it without in-between values, and the key at 0 starts each loop with
    // it off.
    return {
        Clip("Attack_Normal", 1.0f, true,
             {Curve(hand, CurveProperty::Rotation, {{0, 0}, {0.4f, 70}, {0.55f, -85}, {1.0f, 0}}),
              Curve(attackPoint, CurveProperty::Active,
                    {{0, 0, Interpolation::Step}, {0.45f, 1, Interpolation::Step}, {0.62f, 0, Interpolation::Step}})}),
        Clip("Attack_Bow", 0.35f, false, {Curve(hand, CurveProperty::Rotation, {{0, 0}, {0.1f, 12}, {0.35f, 0}})}),
        Clip("Skill_Magic", 0.6f, false, {Curve(hand, CurveProperty::Rotation, {{0, 0}, {0.25f, 120}, {0.6f, 0}})}),
    };
}

// Empty has no clip, so this layer plays nothing between actions. The bow and spell states return
// there by themselves, but Attack_Normal loops and has no transition out.
AnimatorLayer ActionLayer() {
    return {.name = "Action",
            .defaultState = "Empty",
            .states = {{.name = "Empty"},
                       {.name = "Attack_Normal", .clip = "Attack_Normal", .speedParameter = "ATKSPD"},
                       {.name = "Attack_Bow", .clip = "Attack_Bow"},
                       {.name = "Skill_Magic", .clip = "Skill_Magic"}},
            .transitions = {BackTo("Attack_Bow", "Empty"), BackTo("Skill_Magic", "Empty")}};
}

// `body` is what bobs and flinches, while `rider` is the root of the hero's parts, which flash and
// swing. On the mount they differ, so the whole mount moves but only the hero's pictures turn red.
std::shared_ptr<const AnimatorController> RiderController(const std::string& body, const std::string& rider,
                                                          const std::string& attackPoint) {
    AnimatorController controller{
        .parameters = {{.name = "Walk"}, {.name = "ATKSPD", .type = AnimatorParameterType::Float, .defaultValue = 1}},
        .clips = BodyClips(body, 1.5f, Flash(rider, HeroParts())),
        .layers = {BaseLayer(), ActionLayer()},
    };
    // Added to the same list as the body clips, since both layers name their clips from it.
    for (AnimationClip& clip : ActionClips(rider + "/HandR", attackPoint)) controller.clips.push_back(std::move(clip));
    return std::make_shared<const AnimatorController>(std::move(controller));
}

}  // namespace

std::shared_ptr<const AnimatorController> BattleAnimations::Hero() {
    static const auto controller = RiderController("Root", "Root", "AttackRoot/AttackPoint");
    return controller;
}

std::shared_ptr<const AnimatorController> BattleAnimations::Mount() {
    static const auto controller = RiderController("Root", "Root/Seat/Root", "AttackRoot/AttackPoint");
    return controller;
}

std::shared_ptr<const AnimatorController> BattleAnimations::Pet() {
    // The base layer needs only the Walk parameter and the three body clips, so the pet has no
    // ATKSPD and no Action layer. The empty flash list leaves its Hit clip without color curves.
    static const auto controller = std::make_shared<const AnimatorController>(AnimatorController{
        .parameters = {{.name = "Walk"}}, .clips = BodyClips("Sprite", 3.0f, {}), .layers = {BaseLayer()}});
    return controller;
}
