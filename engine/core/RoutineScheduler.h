#pragma once
#include <coroutine>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Behaviour;

class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Behaviour* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Behaviour* owner);
    bool IsRunning(RoutineHandle handle) const;
    size_t Count() const;

    void ResumeFrameWaits();
    void ResumeFixedStepWaits();
    void ResumeEndOfFrameWaits();

    // Called by the awaitables while a routine is suspending.
    static void WaitSeconds(float seconds);
    static void WaitNextFrame();
    static void WaitFixedStep();
    static void WaitEndOfFrame();
    static void WaitUntil(std::function<bool()> condition);
    static void PushSubRoutine(std::coroutine_handle<> child);

private:
    enum class Wait { None, Seconds, NextFrame, FixedStep, EndOfFrame, Until };
    struct Entry {
        uint64_t id = 0;
        Behaviour* owner = nullptr;
        std::vector<std::coroutine_handle<>> stack;
        Wait wait = Wait::None;
        double until = 0.0;
        int64_t frame = 0;
        std::function<bool()> condition;
        bool running = false;
        bool stopped = false;
        bool dead = false;
    };

    static Entry& CurrentEntry();
    Entry* Find(RoutineHandle handle) const;
    void Resume(Entry& entry);
    void Finish(Entry& entry);
    void ResumeWhere(bool (*due)(const Entry&));
    void Sweep();

    void Forget(const Entry& entry);
    void CountWait(const Entry& entry, int change);

    std::vector<std::unique_ptr<Entry>> entries_;
    // Lookups by handle and by owner stay cheap with thousands of routines running.
    std::unordered_map<uint64_t, Entry*> byId_;
    std::unordered_multimap<const Behaviour*, Entry*> byOwner_;
    // Routines waiting for a fixed step or the end of the frame: passes with none are skipped.
    int fixedStepWaiters_ = 0;
    int endOfFrameWaiters_ = 0;
    uint64_t nextId_ = 1;
    inline static Entry* current_ = nullptr;
};

}  // namespace engine
