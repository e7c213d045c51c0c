/*
 * Provides the fixture that the physics tests share. Place gives an object a recorder, AddBody and
 * AddCircle add the physics parts, and Ball combines the three. Step then advances the world, the
 * recorders append their callbacks to the fixture's log, and Count and StepAndTake read it.
 */
#pragma once
// A world with physics, stepped one fixed step per frame, and helpers to place
// bodies and record the contacts their behaviours receive.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace physics_test {

using namespace engine;

// "<receiver>:<callback>:<other>" for every contact callback, in order.
class ContactRecorder : public Behaviour {
public:
    // Not owned. It must be set before the first callback, because Add writes through it.
    std::vector<std::string>* log = nullptr;
    // Copy of the latest collision, from an enter or an exit alike; trigger callbacks leave it as
    // it is.
    Collision2D lastCollision;

    void OnTriggerEnter2D(Collider2D* other) override { Add("TriggerEnter", other); }
    void OnTriggerStay2D(Collider2D* other) override { Add("TriggerStay", other); }
    void OnTriggerExit2D(Collider2D* other) override { Add("TriggerExit", other); }
    void OnCollisionEnter2D(const Collision2D& collision) override {
        lastCollision = collision;
        Add("CollisionEnter", collision.collider);
    }
    void OnCollisionExit2D(const Collision2D& collision) override {
        lastCollision = collision;
        Add("CollisionExit", collision.collider);
    }

private:
    void Add(const char* callback, Collider2D* other) {
        log->push_back(gameObject()->name + ":" + callback + ":" + other->gameObject()->name);
    }
};

class PhysicsScene : public ::testing::Test {
protected:
    // In seconds: a velocity of 200 moves a body 4 units per step.
    static constexpr float kStep = 0.02f;

    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) world.Frame(kStep);
    }

    // Steps once and returns what was logged during that step.
    std::vector<std::string> StepAndTake() {
        log.clear();
        Step();
        // Returns a copy, so the entries also stay in the log for Count.
        return log;
    }

    GameObject* Place(const std::string& name, Vec2 position, int layer = 0) {
        GameObject* object = world.CreateObject(name);
        object->transform().localPosition = position;
        object->layer = layer;
        object->AddComponent<ContactRecorder>()->log = &log;
        return object;
    }

    Rigidbody2D* AddBody(GameObject* object, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
        auto* body = object->AddComponent<Rigidbody2D>();
        body->SetBodyType(type);
        // Contacts can then move the body but not turn it.
        body->SetFreezeRotation(true);
        return body;
    }

    CircleCollider2D* AddCircle(GameObject* object, float radius, bool trigger = false) {
        auto* circle = object->AddComponent<CircleCollider2D>();
        circle->SetRadius(radius);
        circle->SetTrigger(trigger);
        return circle;
    }

    // A dynamic circle, the usual moving thing.
    GameObject* Ball(const std::string& name, Vec2 position, float radius = 10.0f, int layer = 0) {
        GameObject* object = Place(name, position, layer);
        AddBody(object);
        AddCircle(object, radius);
        return object;
    }

    // Matches whole entries logged since the last clear; objects that share a name are counted
    // together.
    int Count(const std::string& entry) const { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }

    // Members are destroyed in reverse order: physics, then world, then the log. The recorders'
    // pointers to the log therefore stay valid as long as the world exists, and the world outlives
    // the physics built on it.
    std::vector<std::string> log;
    World world;
    PhysicsWorld physics{world};
};

}  // namespace physics_test
