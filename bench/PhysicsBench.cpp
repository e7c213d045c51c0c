// A crowd of circles steering toward a moving point, stepped through the engine
// (World::Frame with one fixed step: behaviours set velocities, transforms are
// written back, contacts reach a behaviour on every body) and, interleaved in the
// same run, through a bare b2World with the same bodies and velocities.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr float kStep = 0.02f;
constexpr float kRadius = 10.0f;
constexpr float kSpeed = 60.0f;
constexpr int kWarmUpSteps = 150;
constexpr int kMeasuredSteps = 200;

// Read by both crowds through SteerVelocity. It has to be set before either one steps, so that
// both chase the same point.
Vec2 gTarget;

// A disc of circles about a diameter apart, already pressing on each other once
// they all steer inward: the crowd around the hero late in a wave.
Vec2 StartPosition(int index) {
    // Turning by about the golden angle while the distance grows with the square root of the index
    // spreads the circles evenly, without rings or spokes. Index 0 lies 11 units out, index 599
    // about 269.
    const float angle = static_cast<float>(index) * 2.39996f;
    const float distance = 11.0f * std::sqrt(static_cast<float>(index) + 1.0f);
    return {distance * std::cos(angle), distance * std::sin(angle)};
}

// An ellipse with half axes 120 and 80. One lap takes about 12.6 seconds, or 628 steps, so the 350
// steps of a run cover a little over half of it.
Vec2 TargetAt(int step) {
    const float t = static_cast<float>(step) * kStep;
    return {120.0f * std::cos(t * 0.5f), 80.0f * std::sin(t * 0.5f)};
}

Vec2 SteerVelocity(Vec2 from) { return (gTarget - from).normalized() * kSpeed; }

class Steer : public Behaviour {
public:
    // Shared by all instances and counts enters and exits together, once for each body notified.
    // BM_CrowdStep clears it after the warm-up.
    inline static long contacts = 0;

    void Awake() override { body_ = gameObject()->GetComponent<Rigidbody2D>(); }
    void FixedUpdate() override { body_->SetVelocity(SteerVelocity(body_->position())); }
    void OnCollisionEnter2D(const Collision2D&) override { ++contacts; }
    void OnCollisionExit2D(const Collision2D&) override { ++contacts; }

private:
    Rigidbody2D* body_ = nullptr;
};

class EngineCrowd {
public:
    explicit EngineCrowd(int count) {
        for (int i = 0; i < count; ++i) {
            // The start position is set before the body is added, and the body before Steer, whose
            // Awake looks it up.
            GameObject* object = world_.CreateObject("enemy");
            object->transform().localPosition = StartPosition(i);
            object->AddComponent<Rigidbody2D>()->SetFreezeRotation(true);
            object->AddComponent<CircleCollider2D>()->SetRadius(kRadius);
            object->AddComponent<Steer>();
        }
    }

    void Step() { world_.Frame(kStep); }

private:
    World world_;
    // Declared after world_ because it is built on it; it is also destroyed first.
    PhysicsWorld physics_{world_};
};

// The baseline: the same circles, start positions and steering, without the engine's objects and
// behaviours. The b2World owns the bodies, and bodies_ merely points at them.
class BareCrowd {
public:
    explicit BareCrowd(int count) : world_(b2Vec2(0.0f, 0.0f)) {
        b2CircleShape circle;
        circle.m_radius = ToMeters(kRadius);
        for (int i = 0; i < count; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position = ToMeters(StartPosition(i));
            def.fixedRotation = true;
            b2Body* body = world_.CreateBody(&def);
            b2FixtureDef fixture;
            fixture.shape = &circle;
            fixture.density = 1.0f;
            fixture.friction = 0.4f;
            body->CreateFixture(&fixture);
            // Creating the fixture derives a mass from density and area, so the mass is set to 1
            // afterwards; done earlier, it would be overwritten.
            b2MassData mass;
            body->GetMassData(&mass);
            mass.mass = 1.0f;
            body->SetMassData(&mass);
            bodies_.push_back(body);
        }
    }

    void Step() {
        // Steering is computed in engine units, as in Steer, so the position is converted on the
        // way in and the velocity on the way out.
        for (b2Body* body : bodies_) body->SetLinearVelocity(ToMeters(SteerVelocity(ToUnits(body->GetPosition()))));
        world_.Step(kStep, PhysicsWorld::kVelocityIterations, PhysicsWorld::kPositionIterations);
    }

private:
    b2World world_;
    std::vector<b2Body*> bodies_;
};

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

void BM_CrowdStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    auto crowd = std::make_unique<EngineCrowd>(count);
    BareCrowd bare(count);
    int step = 0;
    // Lets the crowd press together first, so the measured steps see a packed crowd rather than
    // the initial spread.
    for (; step < kWarmUpSteps; ++step) {
        gTarget = TargetAt(step);
        crowd->Step();
        bare.Step();
    }
    Steer::contacts = 0;
    double engineSeconds = 0.0;
    double bareSeconds = 0.0;
    for (auto _ : state) {
        // Carries on from step 150, so the target moves on without a jump.
        gTarget = TargetAt(step++);
        const Clock::time_point start = Clock::now();
        crowd->Step();
        const Clock::time_point middle = Clock::now();
        bare.Step();
        const Clock::time_point end = Clock::now();
        engineSeconds += Seconds(start, middle);
        bareSeconds += Seconds(middle, end);
        // Only the engine's share is reported as iteration time; the bare step shows up in the
        // counters.
        state.SetIterationTime(Seconds(start, middle));
    }
    const double steps = static_cast<double>(state.iterations());
    state.counters["engine_ms"] = engineSeconds * 1e3 / steps;
    state.counters["bare_ms"] = bareSeconds * 1e3 / steps;
    state.counters["ratio"] = engineSeconds / bareSeconds;
    state.counters["contacts_per_step"] = static_cast<double>(Steer::contacts) / steps;
}

// The crowd changes with every step, so a fixed count makes each run measure the same stretch,
// steps 150 to 349.
BENCHMARK(BM_CrowdStep)->Arg(150)->Arg(300)->Arg(600)->Arg(1200)->Arg(2400)
    ->Iterations(kMeasuredSteps)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
