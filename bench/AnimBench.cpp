/*
 * Times the animator on small figures built in a world of their own. One benchmark advances a
 * number of figures by a frame, the other repeatedly assigns a controller to a single figure. Both
 * use the same controller data and the same object tree, whose names must agree with the curve
 * paths.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// A figure's worth of work: a walk cycle on four parts, an upper layer swinging an arm
// and a loop event, as a crowd of pooled figures would run.
std::shared_ptr<const AnimatorController> FigureController() {
    // Builds a curve that goes out and back: an amount of 30 runs from 0 to 30 at 0.3 seconds and
    // back to 0 at 0.6, the length of the walk clip.
    auto swing = [](std::string path, CurveProperty property, float amount) {
        return FloatCurve{.path = std::move(path),
                          .property = property,
                          .keys = {{0, 0, Interpolation::Smooth}, {0.3f, amount, Interpolation::Smooth}, {0.6f, 0}}};
    };
    // Nothing here sets a parameter: Walk starts at 1, the value the condition from Idle to Walk
    // reads.
    return std::make_shared<const AnimatorController>(AnimatorController{
        .parameters = {{.name = "Walk", .defaultValue = 1}, {.name = "Attack", .type = AnimatorParameterType::Trigger}},
        .clips = {{.name = "Walk",
                   .length = 0.6f,
                   .loop = true,
                   .curves = {swing("Body", CurveProperty::PositionY, 2), swing("Body/Head", CurveProperty::Rotation, 5),
                              swing("Body/LegL", CurveProperty::Rotation, 30), swing("Body/LegR", CurveProperty::Rotation, -30)},
                   .events = {{.time = 0.5f, .name = "Step"}}},
                  {.name = "Swing", .length = 0.4f, .loop = true, .curves = {swing("Body/Arm", CurveProperty::Rotation, 90)}}},
        .layers = {{.name = "Base",
                    .states = {{.name = "Idle"}, {.name = "Walk", .clip = "Walk"}},
                    .transitions = {{.from = "Idle", .to = "Walk", .conditions = {{.parameter = "Walk"}}, .duration = 0.1f}}},
                   {.name = "Upper", .states = {{.name = "Swing", .clip = "Swing"}}}}});
}

GameObject* BuildFigure(World& world) {
    GameObject* root = world.CreateObject("Figure");
    GameObject* body = world.CreateObject("Body", &root->transform());
    // The parts hang under Body because the curves address them as Body/Head, Body/LegL and so on;
    // a renamed part would no longer match its curve.
    for (const char* part : {"Head", "LegL", "LegR", "Arm"}) world.CreateObject(part, &body->transform());
    return root;
}

void BM_AnimatorUpdate(benchmark::State& state) {
    World world;
    // All figures share this one immutable controller, so the setup does not copy the clips for
    // each.
    const auto controller = FigureController();
    std::vector<Animator*> animators;
    for (int i = 0; i < state.range(0); ++i) {
        animators.push_back(BuildFigure(world)->AddComponent<Animator>());
        animators.back()->SetController(controller);
    }
    for (auto _ : state) {
        // With a fixed step of a 60th, the 0.6 second walk repeats every 36 updates.
        for (Animator* animator : animators) animator->Update(1.0f / 60.0f);
    }
    // Counts one item per figure and iteration, so the rates for 1 and 200 figures can be compared
    // directly.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimatorUpdate)->Arg(1)->Arg(200);

void BM_AnimatorSetController(benchmark::State& state) {
    World world;
    const auto controller = FigureController();
    Animator* animator = BuildFigure(world)->AddComponent<Animator>();
    for (auto _ : state) {
        animator->SetController(controller);
        // A step of zero includes the first evaluation after the assignment in the timing without
        // moving the clips forward.
        animator->Update(0.0f);
    }
}
BENCHMARK(BM_AnimatorSetController);

}  // namespace
