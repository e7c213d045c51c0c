#pragma once
// The frame loop, the loaded scenes and the objects in them. One World exists at a
// time; game code reaches it through World::Current().
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/RoutineScheduler.h"
#include "engine/scene/GameObject.h"

namespace engine {

// A platform service driven by the frame loop (input, physics, rendering, ...).
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void PollInput() {}
    virtual void FixedStep(float) {}
    virtual void AfterLateUpdate() {}
    virtual void Render() {}
    virtual void EndFrame() {}
    virtual void SceneUnloaded() {}
};

class World {
public:
    static constexpr int kMaxFixedStepsPerFrame = 5;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool Exists();

    // Scenes are built in code: the builder creates the scene's objects.
    void RegisterScene(int index, std::function<void()> builder);
    void LoadScene(int index);
    void LoadSceneImmediately(int index);
    int activeSceneIndex() const { return activeScene_; }

    // Called with the scene's index once its builder has run; persistent services
    // use it to follow the scene (the music of each scene, for one).
    using SceneLoadedListener = std::function<void(int sceneIndex)>;
    uint64_t AddSceneLoadedListener(SceneLoadedListener listener);
    void RemoveSceneLoadedListener(uint64_t id);
    bool hasPendingSceneLoad() const { return pendingScene_ >= 0; }

    void Frame(float deltaTime);

    void AddSystem(FrameSystem* system);
    void RemoveSystem(FrameSystem* system);

    GameObject* CreateObject(std::string name, Transform* parent = nullptr, bool active = true);
    void Destroy(GameObject* object);
    void Destroy(Behaviour* behaviour);
    void DontDestroyOnLoad(GameObject* object);

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Behaviour* b : behaviours_) {
            if (b->destroyMarked_) continue;
            if (!includeInactive && !b->gameObject()->activeInHierarchy()) continue;
            if (auto* typed = dynamic_cast<T*>(b)) return typed;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Behaviour* b : behaviours_) {
            if (b->destroyMarked_) continue;
            if (!includeInactive && !b->gameObject()->activeInHierarchy()) continue;
            if (auto* typed = dynamic_cast<T*>(b)) found.push_back(typed);
        }
        return found;
    }

    // "Canvas/Popup/Close": root name, then child names.
    GameObject* FindByPath(std::string_view path, bool includeInactive = false) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> Roots() const;
    size_t ObjectCount() const { return objects_.size(); }

    RoutineScheduler& routines() { return routines_; }

    void ApplicationPause(bool paused);
    void ApplicationQuit();
    void Quit(int exitCode = 0) {
        quitRequested_ = true;
        exitCode_ = exitCode;
    }
    bool quitRequested() const { return quitRequested_; }
    int exitCode() const { return exitCode_; }

private:
    friend class GameObject;
    friend class Behaviour;

    // A copy of each behaviour's live and started flags and of the frame callbacks it
    // leaves to the default, beside the list: the passes of a frame skip the switched-off,
    // the unstarted and those with nothing to do without touching them.
    enum Flags : std::uint8_t {
        kLive = 1,
        kStarted = 2,
        kRunning = kLive | kStarted,
        kNoUpdate = 4,
        kNoFixedUpdate = 8,
        kNoLateUpdate = 16,
    };
    static std::uint8_t FlagsOf(const Behaviour& behaviour);
    void NoteFlags(const Behaviour& behaviour) { flags_[behaviour.worldSlot_] = FlagsOf(behaviour); }
    void RegisterBehaviour(Behaviour* behaviour);
    void RunFixedSteps();
    void StartAndUpdate();
    void LateUpdate();
    void FlushDestroyed();
    void DeliverDestruction(GameObject& object);
    void DeliverDestruction(Behaviour& behaviour);
    void ReleaseDestroyed();
    void UnloadActiveScene();
    void NotifySceneLoaded(int index);
    void ForEachLive(void (Behaviour::*callback)(), Flags unhandled);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Behaviour*> behaviours_;
    std::vector<std::uint8_t> flags_;  // by the behaviour's slot in behaviours_
    std::vector<GameObject*> pendingObjects_;
    std::vector<Behaviour*> pendingBehaviours_;
    std::vector<FrameSystem*> systems_;
    std::map<int, std::function<void()>> sceneBuilders_;
    std::vector<std::pair<uint64_t, SceneLoadedListener>> sceneLoadedListeners_;
    uint64_t nextSceneLoadedListener_ = 1;
    RoutineScheduler routines_;
    double fixedAccumulator_ = 0.0;
    int activeScene_ = -1;
    int pendingScene_ = -1;
    bool quitRequested_ = false;
    int exitCode_ = 0;

    inline static World* current_ = nullptr;
};

// Unity-style shorthands for the current world.
inline GameObject* CreateObject(std::string name, Transform* parent = nullptr, bool active = true) {
    return World::Current().CreateObject(std::move(name), parent, active);
}
inline void Destroy(GameObject* object) { World::Current().Destroy(object); }
inline void Destroy(Behaviour* behaviour) { World::Current().Destroy(behaviour); }
inline void DontDestroyOnLoad(GameObject* object) { World::Current().DontDestroyOnLoad(object); }

}  // namespace engine
