#pragma once
#include <coroutine>
#include <cstdint>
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
    // Dead marks a finished routine's place in the creation order until the next sweep.
    enum class Wait : uint8_t { None, Seconds, NextFrame, FixedStep, EndOfFrame, Until, Dead };
    static constexpr uint32_t kNoSlot = UINT32_MAX;

    // A routine's state. Entries live in slots that are reused once their routine ends;
    // the generation tells a stale handle from the slot's current routine. What a
    // resumption touches comes first, within one cache line.
    struct alignas(64) Entry {
        Wait wait = Wait::None;
        bool running = false;
        bool stopped = false;
        bool dead = true;
        uint32_t generation = 0;
        double until = 0.0;
        int64_t frame = 0;
        std::coroutine_handle<> routine;
        // Awaited sub-routines, the innermost last.
        std::vector<std::coroutine_handle<>> subRoutines;
        Behaviour* owner = nullptr;
        // The owner's routines form a list, newest first.
        uint32_t newerOfOwner = kNoSlot;
        uint32_t olderOfOwner = kNoSlot;
        std::function<bool()> condition;

        std::coroutine_handle<> Innermost() const { return subRoutines.empty() ? routine : subRoutines.back(); }
        void DestroyInnermost();
    };

    // What a pass reads to find the routines due, kept apart from the entries so that
    // the passes walk one small array. One record per routine, in creation order.
    struct Waiting {
        double until = 0.0;
        int64_t frame = 0;
        // The frame of the coroutine to resume, fetched ahead of its turn.
        void* innermost = nullptr;
        uint32_t slot = 0;
        Wait wait = Wait::None;
    };

    static Entry& CurrentEntry();
    Entry& At(uint32_t slot) const;
    Entry* Find(RoutineHandle handle) const;
    uint32_t TakeSlot();
    void Resume(uint32_t slot);
    void ResumeIfConditionHolds(uint32_t slot);
    void Publish(uint32_t slot);
    static bool IsFrameDue(const Waiting& record);
    size_t NextFrameDue(size_t from, size_t end) const;
    void StopEntry(uint32_t slot);
    void Finish(uint32_t slot);
    void ResumeAllWaitingOn(Wait wait);
    void Sweep();

    void LinkToOwner(uint32_t slot);
    void UnlinkFromOwner(uint32_t slot);
    void CountWait(const Entry& entry, int change);

    static constexpr uint32_t kChunkSize = 256;
    // Entries in fixed chunks: an entry never moves while its routine runs.
    std::vector<std::unique_ptr<Entry[]>> chunks_;
    uint32_t slotCount_ = 0;
    std::vector<uint32_t> freeSlots_;
    std::vector<Waiting> order_;
    // By slot: the index of the slot's record in order_.
    std::vector<uint32_t> positionOf_;
    // By owner: the slot of its newest routine.
    std::unordered_map<const Behaviour*, uint32_t> newestOfOwner_;
    size_t live_ = 0;
    // Records of finished routines still in order_: the passes step over them until
    // there are enough to be worth a sweep.
    size_t deadRecords_ = 0;
    // Routines waiting for a fixed step or the end of the frame: passes with none are skipped.
    int fixedStepWaiters_ = 0;
    int endOfFrameWaiters_ = 0;
    inline static Entry* current_ = nullptr;
};

}  // namespace engine
