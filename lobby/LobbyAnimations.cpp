/*
 * Describes the lobby pet's motion as data: an idle bob that loops and a jump that runs once and
 * falls back to idle.
 */
#include "lobby/LobbyAnimations.h"

#include <string>
#include <utility>

namespace {

using namespace engine;

constexpr float kJumpLength = 0.45f;
constexpr float kJumpHeight = 14.0f;
constexpr float kIdleBob = 1.5f;

// Every curve drives the child named "Sprite", so the pet's art must sit under that name while its
// root stays free to be placed.
FloatCurve Curve(CurveProperty property, std::vector<FloatKey> keys) {
    return {.path = "Sprite", .property = property, .keys = std::move(keys)};
}

}  // namespace

// Built on the first call and then shared by all callers, which is why it is const. The jump peaks
// at 0.45 * 0.45 = 0.2025 seconds. No transition leads into "Jump", so it has to be started from
// code; exit time 1 returns to "Idle" when the clip ends.
std::shared_ptr<const AnimatorController> LobbyAnimations::Pet() {
    static const auto controller = std::make_shared<const AnimatorController>(AnimatorController{
        .clips = {{.name = "Idle",
                   .length = 1.2f,
                   .loop = true,
                   .curves = {Curve(CurveProperty::PositionY, {{0, 0}, {0.6f, kIdleBob}, {1.2f, 0}})}},
                  {.name = "Jump",
                   .length = kJumpLength,
                   .loop = false,
                   .curves = {Curve(CurveProperty::PositionY,
                                    {{0, 0}, {kJumpLength * 0.45f, kJumpHeight}, {kJumpLength, 0}}),
                              Curve(CurveProperty::ScaleY,
                                    {{0, 0.85f}, {0.1f, 1.1f}, {kJumpLength * 0.9f, 1.0f}, {kJumpLength, 0.9f}})}}},
        .layers = {{.name = "Base",
                    .defaultState = "Idle",
                    .states = {{.name = "Idle", .clip = "Idle"}, {.name = "Jump", .clip = "Jump"}},
                    .transitions = {{.from = "Jump", .to = "Idle", .hasExitTime = true, .exitTime = 1.0f}}}},
    });
    return controller;
}
