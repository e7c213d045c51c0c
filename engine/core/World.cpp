/*
 * Runs the frame loop over a flat list of behaviours and owns the game objects they belong to.
 * Frame takes one time step through input, fixed steps, Start and Update, routines, LateUpdate and
 * rendering, then frees what was destroyed and last of all loads a requested scene. Destruction
 * has two stages: Destroy only queues, and FlushDestroyed delivers the callbacks and releases the
 * memory. The passes walk behaviours_ by index beside flags_, which uses the same slots, so both
 * may grow during a pass but must not shrink.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Time.h"
#include "engine/time/Clock.h"

namespace engine {

World::World() {
    if (current_) {
        std::fprintf(stderr, "world: only one world may exist at a time\n");
        std::abort();
    }
    current_ = this;
    // Time is static and would otherwise keep the clock and frame count of an earlier world.
    Time::Reset();
}

World::~World() {
    for (auto& object : objects_) {
        if (!object->destroyMarked_) Destroy(object.get());
    }
    FlushDestroyed();
    // Cleared only after the flush, so that OnDisable and OnDestroy can still reach
    // World::Current().
    current_ = nullptr;
}

World& World::Current() {
    if (!current_) {
        std::fprintf(stderr, "world: no world exists\n");
        std::abort();
    }
    return *current_;
}

bool World::Exists() { return current_ != nullptr; }

void World::RegisterScene(int index, std::function<void()> builder) { sceneBuilders_[index] = std::move(builder); }

// The latest request wins: LoadScene(2) followed by LoadScene(3) in one frame loads scene 3 at the
// end of that frame.
void World::LoadScene(int index) { pendingScene_ = index; }

// Frees objects at once, so it belongs outside the passes over behaviours_; Frame calls it after
// its last one.
void World::LoadSceneImmediately(int index) {
    // Reset before anything else runs, so that a LoadScene made by a destruction callback, the
    // builder or a listener stays pending for a later Frame.
    pendingScene_ = -1;
    UnloadActiveScene();
    // Destruction callbacks above still see the old index, while the builder sees the new one. An
    // index without a builder builds nothing, yet the listeners are told.
    activeScene_ = index;
    if (auto it = sceneBuilders_.find(index); it != sceneBuilders_.end()) it->second();
    NotifySceneLoaded(index);
}

uint64_t World::AddSceneLoadedListener(SceneLoadedListener listener) {
    const uint64_t id = nextSceneLoadedListener_++;
    sceneLoadedListeners_.emplace_back(id, std::move(listener));
    return id;
}

void World::RemoveSceneLoadedListener(uint64_t id) {
    std::erase_if(sceneLoadedListeners_, [id](const auto& entry) { return entry.first == id; });
}

// A listener may subscribe or unsubscribe while being told; the ones present at the start hear it.
void World::NotifySceneLoaded(int index) {
    const auto listeners = sceneLoadedListeners_;
    for (const auto& [id, listener] : listeners) listener(index);
}

void World::UnloadActiveScene() {
    for (auto& object : objects_) {
        // Testing roots is enough, as Destroy takes the children along; a child of a persistent
        // root survives with it.
        if (!object->transform_.parent() && !object->persistent_) Destroy(object.get());
    }
    FlushDestroyed();
    for (FrameSystem* system : systems_) system->SceneUnloaded();
}

// Systems are held by raw pointer and not owned: remove one before it is deleted, and not from
// inside a system callback, while systems_ is being walked.
void World::AddSystem(FrameSystem* system) { systems_.push_back(system); }

void World::RemoveSystem(FrameSystem* system) { std::erase(systems_, system); }

GameObject* World::CreateObject(std::string name, Transform* parent, bool active) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = object.get();
    raw->activeSelf_ = active;
    objects_.push_back(std::move(object));
    if (parent) raw->transform_.SetParent(parent, false);
    return raw;
}

void World::Destroy(GameObject* object) {
    if (!object || object->destroyMarked_) return;
    // The mark hides the object from FindWithTag and Roots at once and keeps a second Destroy from
    // queueing it again. Its behaviours stay in the passes until the flush.
    object->destroyMarked_ = true;
    pendingObjects_.push_back(object);
    for (Transform* child : object->transform_.children()) Destroy(&child->gameObject());
}

void World::Destroy(Behaviour* behaviour) {
    if (!behaviour || behaviour->destroyMarked_) return;
    // destroyMarked_ is set only on delivery, so a behaviour destroyed twice in a frame is queued
    // twice; FlushDestroyed skips the second entry.
    pendingBehaviours_.push_back(behaviour);
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    object->transform_.root()->gameObject().persistent_ = true;
}

GameObject* World::FindByPath(std::string_view path, bool includeInactive) const {
    const size_t slash = path.find('/');
    // "Canvas/Popup/Close" splits into the root name "Canvas" and the rest "Popup/Close". Roots
    // may share a name: when one has no match, or only an inactive one, the search goes on to the
    // next.
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (auto& object : objects_) {
        if (object->destroyMarked_ || object->transform_.parent() || object->name != rootName) continue;
        Transform* found = object->transform_.Find(rest);
        if (found && (includeInactive || found->gameObject().activeInHierarchy())) return &found->gameObject();
    }
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    for (auto& object : objects_) {
        if (!object->destroyMarked_ && object->tag == tag && object->activeInHierarchy()) return object.get();
    }
    return nullptr;
}

std::vector<GameObject*> World::Roots() const {
    std::vector<GameObject*> roots;
    for (auto& object : objects_) {
        if (!object->destroyMarked_ && !object->transform_.parent()) roots.push_back(object.get());
    }
    return roots;
}

std::uint8_t World::FlagsOf(const Behaviour& behaviour) {
    const auto unhandled = [&behaviour](Behaviour::Callback callback, Flags flag) {
        return behaviour.Handles(callback) ? 0 : flag;
    };
    // A live, started behaviour that handles only Update gets 1 | 2 | 8 | 16 = 27. The Update pass
    // masks with 7 and finds 3, so it runs; the FixedUpdate pass masks with 11 and finds 11, so it
    // is skipped.
    return static_cast<std::uint8_t>((behaviour.live_ ? kLive : 0) | (behaviour.started_ ? kStarted : 0) |
                                     unhandled(Behaviour::kUpdate, kNoUpdate) |
                                     unhandled(Behaviour::kFixedUpdate, kNoFixedUpdate) |
                                     unhandled(Behaviour::kLateUpdate, kNoLateUpdate));
}

void World::RegisterBehaviour(Behaviour* behaviour) {
    behaviour->worldSlot_ = behaviours_.size();
    behaviours_.push_back(behaviour);
    flags_.push_back(FlagsOf(*behaviour));
}

void World::ForEachLive(void (Behaviour::*callback)(), Flags unhandled) {
    // The count is taken once, so behaviours registered by a callback wait for a later pass.
    // Indexing, unlike iterators, survives the reallocation they may cause, and flags are read at
    // each turn so that changes made during the pass count.
    for (size_t i = 0, n = behaviours_.size(); i < n; ++i) {
        if ((flags_[i] & (kRunning | unhandled)) == kRunning) (behaviours_[i]->*callback)();
    }
}

void World::Frame(float deltaTime) {
    Time::deltaTime = Time::unscaledDeltaTime = deltaTime;
    // Summed in double and narrowed afterwards, so that float rounding does not build up over a
    // long session.
    Time::timeAsDouble += deltaTime;
    Time::time = static_cast<float>(Time::timeAsDouble);
    ++Time::frameCount;
    Clock::Advance(deltaTime);

    for (FrameSystem* system : systems_) system->PollInput();
    RunFixedSteps();
    StartAndUpdate();
    routines_.ResumeFrameWaits();
    LateUpdate();
    for (FrameSystem* system : systems_) system->Render();
    routines_.ResumeEndOfFrameWaits();
    for (FrameSystem* system : systems_) system->EndFrame();
    FlushDestroyed();
    if (pendingScene_ >= 0) LoadSceneImmediately(pendingScene_);
}

void World::RunFixedSteps() {
    fixedAccumulator_ += Time::deltaTime;
    int steps = 0;
    const float frameDelta = Time::deltaTime;
    // With a step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over. The small
    // tolerance lets a sum that rounding left just short of a step still count. A frame of 0.5
    // stops at five steps, and the 0.4 left is cut to 0.02.
    while (fixedAccumulator_ + 1e-9 >= Time::fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        ++steps;
        Time::inFixedTimeStep = true;
        Time::deltaTime = Time::fixedDeltaTime;
        Time::fixedTime += Time::fixedDeltaTime;
        ForEachLive(&Behaviour::FixedUpdate, kNoFixedUpdate);
        // Systems step after FixedUpdate and before the routines, so they act on what behaviours
        // set in this same step, and the routines see the result.
        for (FrameSystem* system : systems_) system->FixedStep(Time::fixedDeltaTime);
        routines_.ResumeFixedStepWaits();
        Time::inFixedTimeStep = false;
        Time::deltaTime = frameDelta;
    }
    // A long frame drops the steps it could not catch up on rather than spiralling.
    if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = std::min(fixedAccumulator_, double(Time::fixedDeltaTime));
}

void World::StartAndUpdate() {
    const size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) {
        // Picks those live but not yet started; one that is switched off keeps its Start until it
        // is live. Fixed steps ran earlier in the frame and require kStarted, so FixedUpdate
        // cannot precede Start.
        if ((flags_[i] & kRunning) != kLive) continue;
        Behaviour* b = behaviours_[i];
        b->MarkStarted();
        b->Start();
    }
    // Behaviours started just now had their Start this frame and get their first Update; ones
    // added by a Start wait for the next frame.
    for (size_t i = 0; i < count; ++i) {
        if ((flags_[i] & (kRunning | kNoUpdate)) == kRunning) behaviours_[i]->Update();
    }
}

void World::LateUpdate() {
    ForEachLive(&Behaviour::LateUpdate, kNoLateUpdate);
    for (FrameSystem* system : systems_) system->AfterLateUpdate();
}

void World::DeliverDestruction(Behaviour& behaviour) {
    if (behaviour.live_) {
        behaviour.SetLive(false);
        behaviour.OnDisable();
    }
    behaviour.StopAllRoutines();
    if (behaviour.awoken_) behaviour.OnDestroy();
    // Stopped a second time for routines that OnDestroy itself started; the first call covers
    // those from before, OnDisable included.
    behaviour.StopAllRoutines();
    behaviour.destroyMarked_ = true;
}

void World::DeliverDestruction(GameObject& object) {
    // The size is read again at each turn, so a component added by a callback is delivered too.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Behaviour* c = object.components_[i].get();
        if (!c->destroyMarked_) DeliverDestruction(*c);
    }
}

// Destruction callbacks may destroy further objects; keep going until none is left.
void World::FlushDestroyed() {
    while (!pendingObjects_.empty() || !pendingBehaviours_.empty()) {
        std::vector<Behaviour*> behaviours;
        // Swapped into a local list because callbacks may call Destroy, which would grow the
        // member while it is being walked.
        behaviours.swap(pendingBehaviours_);
        for (Behaviour* b : behaviours) {
            if (!b->destroyMarked_) DeliverDestruction(*b);
        }
        std::vector<GameObject*> objects;
        objects.swap(pendingObjects_);
        for (GameObject* object : objects) DeliverDestruction(*object);
        ReleaseDestroyed();
    }
}

void World::ReleaseDestroyed() {
    // Closes the gaps in place and keeps the order: with slot 1 of three destroyed, slot 2 moves
    // to 1 and its worldSlot_ follows, as NoteFlags writes through it. This comes before the
    // components are freed below, since it reads the behaviours themselves.
    size_t kept = 0;
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (b->destroyMarked_) continue;
        if (kept != i) {
            behaviours_[kept] = b;
            flags_[kept] = flags_[i];
            b->worldSlot_ = kept;
        }
        ++kept;
    }
    behaviours_.resize(kept);
    flags_.resize(kept);
    for (auto& object : objects_) {
        if (object->destroyMarked_) {
            object->transform_.DetachFromParent();
            // A child that outlives its parent becomes a root instead of pointing at freed memory.
            for (Transform* child : object->transform_.children_) child->parent_ = nullptr;
            object->transform_.children_.clear();
        } else {
            std::erase_if(object->components_, [](const auto& c) { return c->destroyMarked_; });
        }
    }
    std::erase_if(objects_, [](const auto& object) { return object->destroyMarked_; });
}

void World::ApplicationPause(bool paused) {
    for (size_t i = 0, n = behaviours_.size(); i < n; ++i) {
        if (behaviours_[i]->live_) behaviours_[i]->OnApplicationPause(paused);
    }
}

void World::ApplicationQuit() {
    for (size_t i = 0, n = behaviours_.size(); i < n; ++i) {
        // Unlike the pause, this also reaches behaviours that are switched off.
        if (!behaviours_[i]->destroyMarked_) behaviours_[i]->OnApplicationQuit();
    }
}

}  // namespace engine
