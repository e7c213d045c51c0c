#include "engine/core/RoutineScheduler.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "engine/core/Time.h"
#include "engine/scene/Behaviour.h"

namespace engine {

namespace {
// Frame times accumulate in steps; a wait that lands on a frame boundary must not
// slip a frame because of rounding.
constexpr double kWaitTolerance = 1e-6;
// A sweep waits until this share (1 in n) of the records belongs to finished routines.
constexpr size_t kSweepShare = 8;
}  // namespace

void Routine::promise_type::unhandled_exception() {
    std::fprintf(stderr, "routine: unhandled exception\n");
    std::terminate();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::await_suspend(std::coroutine_handle<>) { RoutineScheduler::PushSubRoutine(Release()); }

void Seconds::await_suspend(std::coroutine_handle<>) const { RoutineScheduler::WaitSeconds(seconds); }
void NextFrame::await_suspend(std::coroutine_handle<>) const { RoutineScheduler::WaitNextFrame(); }
void FixedStep::await_suspend(std::coroutine_handle<>) const { RoutineScheduler::WaitFixedStep(); }
void EndOfFrame::await_suspend(std::coroutine_handle<>) const { RoutineScheduler::WaitEndOfFrame(); }
void Until::await_suspend(std::coroutine_handle<>) const { RoutineScheduler::WaitUntil(condition); }

RoutineScheduler::RoutineScheduler() = default;

RoutineScheduler::~RoutineScheduler() {
    for (uint32_t slot = 0; slot < slotCount_; ++slot) {
        Entry& entry = At(slot);
        while (entry.routine) entry.DestroyInnermost();
    }
}

namespace {

// A handle names a slot and the generation of the routine that started in it.
RoutineHandle HandleOf(uint32_t slot, uint32_t generation) {
    return RoutineHandle{(uint64_t{generation} << 32) | (uint64_t{slot} + 1)};
}

}  // namespace

RoutineScheduler::Entry& RoutineScheduler::CurrentEntry() {
    if (!current_) {
        std::fprintf(stderr, "routine: awaited outside a running routine\n");
        std::abort();
    }
    return *current_;
}

void RoutineScheduler::Entry::DestroyInnermost() {
    Innermost().destroy();
    if (subRoutines.empty()) {
        routine = {};
    } else {
        subRoutines.pop_back();
    }
}

RoutineScheduler::Entry& RoutineScheduler::At(uint32_t slot) const {
    return chunks_[slot / kChunkSize][slot % kChunkSize];
}

void RoutineScheduler::WaitSeconds(float seconds) {
    Entry& entry = CurrentEntry();
    entry.wait = Wait::Seconds;
    entry.until = Time::timeAsDouble + seconds;
}

void RoutineScheduler::WaitNextFrame() {
    Entry& entry = CurrentEntry();
    entry.wait = Wait::NextFrame;
    entry.frame = Time::frameCount;
}

void RoutineScheduler::WaitFixedStep() { CurrentEntry().wait = Wait::FixedStep; }
void RoutineScheduler::WaitEndOfFrame() { CurrentEntry().wait = Wait::EndOfFrame; }

void RoutineScheduler::WaitUntil(std::function<bool()> condition) {
    Entry& entry = CurrentEntry();
    entry.wait = Wait::Until;
    entry.condition = std::move(condition);
}

void RoutineScheduler::PushSubRoutine(std::coroutine_handle<> child) {
    Entry& entry = CurrentEntry();
    entry.subRoutines.push_back(child);
    entry.wait = Wait::None;
}

uint32_t RoutineScheduler::TakeSlot() {
    if (!freeSlots_.empty()) {
        const uint32_t slot = freeSlots_.back();
        freeSlots_.pop_back();
        return slot;
    }
    if (slotCount_ == chunks_.size() * kChunkSize) chunks_.push_back(std::make_unique<Entry[]>(kChunkSize));
    positionOf_.push_back(0);
    return slotCount_++;
}

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    const uint32_t slot = TakeSlot();
    Entry& entry = At(slot);
    entry.owner = owner;
    entry.routine = handle;
    entry.wait = Wait::None;
    entry.stopped = false;
    entry.dead = false;
    ++entry.generation;
    LinkToOwner(slot);
    positionOf_[slot] = static_cast<uint32_t>(order_.size());
    order_.push_back(Waiting{.slot = slot});
    ++live_;
    const RoutineHandle started = HandleOf(slot, entry.generation);
    Resume(slot);
    return entry.dead ? RoutineHandle{} : started;
}

// Runs the routine until it waits again. A sub-routine that ends hands control
// back to the routine that awaited it within the same resumption.
void RoutineScheduler::Resume(uint32_t slot) {
    Entry& entry = At(slot);
    Entry* previous = current_;
    current_ = &entry;
    CountWait(entry, -1);
    entry.running = true;
    // Only an Until wait leaves a condition behind.
    if (entry.wait == Wait::Until) entry.condition = nullptr;
    entry.wait = Wait::None;
    order_[positionOf_[slot]].wait = Wait::None;
    do {
        entry.Innermost().resume();
        while (!entry.stopped && entry.wait == Wait::None && entry.routine && entry.Innermost().done()) {
            entry.DestroyInnermost();
            if (entry.routine) entry.Innermost().resume();
        }
    } while (!entry.stopped && entry.wait == Wait::None && entry.routine && !entry.Innermost().done());
    entry.running = false;
    current_ = previous;
    if (entry.stopped || !entry.routine) {
        entry.wait = Wait::None;  // set during this run, never counted
        Finish(slot);
    } else {
        CountWait(entry, +1);
        Publish(slot);
    }
}

// The condition counts as running: a condition that stops its own routine must not
// free the routine while it is being asked.
void RoutineScheduler::ResumeIfConditionHolds(uint32_t slot) {
    Entry& entry = At(slot);
    entry.running = true;
    const bool holds = entry.condition();
    entry.running = false;
    if (entry.stopped) {
        Finish(slot);
    } else if (holds) {
        Resume(slot);
    }
}

void RoutineScheduler::Publish(uint32_t slot) {
    const Entry& entry = At(slot);
    Waiting& record = order_[positionOf_[slot]];
    record.wait = entry.wait;
    record.until = entry.until;
    record.frame = entry.frame;
    record.innermost = entry.Innermost().address();
}

void RoutineScheduler::CountWait(const Entry& entry, int change) {
    if (entry.wait == Wait::FixedStep) fixedStepWaiters_ += change;
    if (entry.wait == Wait::EndOfFrame) endOfFrameWaiters_ += change;
}

void RoutineScheduler::Finish(uint32_t slot) {
    Entry& entry = At(slot);
    CountWait(entry, -1);
    entry.wait = Wait::None;
    while (entry.routine) entry.DestroyInnermost();
    entry.condition = nullptr;
    entry.dead = true;
    UnlinkFromOwner(slot);
    entry.owner = nullptr;
    order_[positionOf_[slot]].wait = Wait::Dead;
    ++deadRecords_;
    --live_;
    freeSlots_.push_back(slot);
}

void RoutineScheduler::LinkToOwner(uint32_t slot) {
    Entry& entry = At(slot);
    const auto [found, first] = newestOfOwner_.try_emplace(entry.owner, slot);
    entry.newerOfOwner = kNoSlot;
    entry.olderOfOwner = first ? kNoSlot : found->second;
    if (!first) {
        At(found->second).newerOfOwner = slot;
        found->second = slot;
    }
}

void RoutineScheduler::UnlinkFromOwner(uint32_t slot) {
    Entry& entry = At(slot);
    if (entry.olderOfOwner != kNoSlot) At(entry.olderOfOwner).newerOfOwner = entry.newerOfOwner;
    if (entry.newerOfOwner != kNoSlot) {
        At(entry.newerOfOwner).olderOfOwner = entry.olderOfOwner;
    } else if (entry.olderOfOwner != kNoSlot) {
        newestOfOwner_[entry.owner] = entry.olderOfOwner;
    } else {
        newestOfOwner_.erase(entry.owner);
    }
}

RoutineScheduler::Entry* RoutineScheduler::Find(RoutineHandle handle) const {
    const uint32_t slot = static_cast<uint32_t>(handle.id) - 1;
    if (slot >= slotCount_) return nullptr;
    Entry& entry = At(slot);
    return !entry.dead && entry.generation == static_cast<uint32_t>(handle.id >> 32) ? &entry : nullptr;
}

void RoutineScheduler::StopEntry(uint32_t slot) {
    Entry& entry = At(slot);
    entry.stopped = true;
    if (!entry.running) Finish(slot);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (Find(handle)) StopEntry(static_cast<uint32_t>(handle.id) - 1);
}

// Newest first, as they are linked.
void RoutineScheduler::StopAll(const Behaviour* owner) {
    const auto found = newestOfOwner_.find(owner);
    if (found == newestOfOwner_.end()) return;
    for (uint32_t slot = found->second; slot != kNoSlot;) {
        const uint32_t older = At(slot).olderOfOwner;
        StopEntry(slot);
        slot = older;
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const { return handle && Find(handle); }

size_t RoutineScheduler::Count() const { return live_; }

// An Until record is due for its condition to be asked.
bool RoutineScheduler::IsFrameDue(const Waiting& record) {
    switch (record.wait) {
        case Wait::Seconds: return Time::timeAsDouble + kWaitTolerance >= record.until;
        case Wait::NextFrame: return Time::frameCount > record.frame;
        case Wait::Until: return true;
        default: return false;
    }
}

// The next record due from `from` on. Its entry and coroutine are fetched into the
// cache while the routine before it runs.
size_t RoutineScheduler::NextFrameDue(size_t from, size_t end) const {
    while (from < end && !IsFrameDue(order_[from])) ++from;
    if (from < end) {
        __builtin_prefetch(&At(order_[from].slot));
        __builtin_prefetch(order_[from].innermost);
    }
    return from;
}

// Routines started during the pass have their records past `end`: they wait for the
// next one. A record passed over as not due stays so until its turn, as only its own
// run could change its wait; one found due is asked again at its turn, as an earlier
// routine may have stopped it.
void RoutineScheduler::ResumeFrameWaits() {
    const size_t end = order_.size();
    for (size_t i = NextFrameDue(0, end); i < end;) {
        const size_t next = NextFrameDue(i + 1, end);
        const Waiting record = order_[i];
        if (record.wait == Wait::Until) {
            ResumeIfConditionHolds(record.slot);
        } else if (IsFrameDue(record)) {
            Resume(record.slot);
        }
        i = next;
    }
    Sweep();
}

void RoutineScheduler::ResumeAllWaitingOn(Wait wait) {
    for (size_t i = 0, n = order_.size(); i < n; ++i) {
        if (order_[i].wait == wait) Resume(order_[i].slot);
    }
    Sweep();
}

void RoutineScheduler::ResumeFixedStepWaits() {
    if (fixedStepWaiters_ > 0) ResumeAllWaitingOn(Wait::FixedStep);
}

void RoutineScheduler::ResumeEndOfFrameWaits() {
    if (endOfFrameWaiters_ > 0) ResumeAllWaitingOn(Wait::EndOfFrame);
}

// Drops the records of finished routines, keeping the others in creation order.
void RoutineScheduler::Sweep() {
    if (deadRecords_ == 0 || deadRecords_ * kSweepShare < order_.size()) return;
    size_t kept = 0;
    for (size_t i = 0, n = order_.size(); i < n; ++i) {
        const Waiting record = order_[i];
        if (record.wait == Wait::Dead) continue;
        positionOf_[record.slot] = static_cast<uint32_t>(kept);
        order_[kept++] = record;
    }
    order_.resize(kept);
    deadRecords_ = 0;
}

}  // namespace engine
