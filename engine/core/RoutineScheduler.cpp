#include "engine/core/RoutineScheduler.h"

#include <algorithm>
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
    for (auto& entry : entries_) {
        for (auto handle : entry->stack) handle.destroy();
    }
}

RoutineScheduler::Entry& RoutineScheduler::CurrentEntry() {
    if (!current_) {
        std::fprintf(stderr, "routine: awaited outside a running routine\n");
        std::abort();
    }
    return *current_;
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
    entry.stack.push_back(child);
    entry.wait = Wait::None;
}

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = owner;
    entry->stack.push_back(handle);
    Entry& started = *entry;
    byId_.emplace(started.id, &started);
    byOwner_.emplace(owner, &started);
    entries_.push_back(std::move(entry));
    Resume(started);
    return started.dead ? RoutineHandle{} : RoutineHandle{started.id};
}

// Runs the routine until it waits again. A sub-routine that ends hands control
// back to the routine that awaited it within the same resumption.
void RoutineScheduler::Resume(Entry& entry) {
    Entry* previous = current_;
    current_ = &entry;
    CountWait(entry, -1);
    entry.running = true;
    entry.wait = Wait::None;
    entry.condition = nullptr;
    do {
        entry.stack.back().resume();
        while (!entry.stopped && entry.wait == Wait::None && !entry.stack.empty() &&
               entry.stack.back().done()) {
            entry.stack.back().destroy();
            entry.stack.pop_back();
            if (!entry.stack.empty()) entry.stack.back().resume();
        }
    } while (!entry.stopped && entry.wait == Wait::None && !entry.stack.empty() &&
             !entry.stack.back().done());
    entry.running = false;
    current_ = previous;
    if (entry.stopped || entry.stack.empty()) {
        entry.wait = Wait::None;  // set during this run, never counted
        Finish(entry);
    } else {
        CountWait(entry, +1);
    }
}

void RoutineScheduler::CountWait(const Entry& entry, int change) {
    if (entry.wait == Wait::FixedStep) fixedStepWaiters_ += change;
    if (entry.wait == Wait::EndOfFrame) endOfFrameWaiters_ += change;
}

void RoutineScheduler::Finish(Entry& entry) {
    CountWait(entry, -1);
    entry.wait = Wait::None;
    for (auto it = entry.stack.rbegin(); it != entry.stack.rend(); ++it) it->destroy();
    entry.stack.clear();
    entry.condition = nullptr;
    entry.dead = true;
}

RoutineScheduler::Entry* RoutineScheduler::Find(RoutineHandle handle) const {
    const auto found = byId_.find(handle.id);
    return found != byId_.end() && !found->second->dead ? found->second : nullptr;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    Entry* entry = Find(handle);
    if (!entry) return;
    entry->stopped = true;
    if (!entry->running) Finish(*entry);
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    const auto [first, last] = byOwner_.equal_range(owner);
    for (auto it = first; it != last; ++it) {
        Entry& entry = *it->second;
        if (entry.dead) continue;
        entry.stopped = true;
        if (!entry.running) Finish(entry);
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const { return handle && Find(handle); }

size_t RoutineScheduler::Count() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [](const auto& e) { return !e->dead; }));
}

void RoutineScheduler::ResumeWhere(bool (*due)(const Entry&)) {
    for (size_t i = 0, n = entries_.size(); i < n; ++i) {
        Entry& entry = *entries_[i];
        if (!entry.dead && !entry.running && due(entry)) Resume(entry);
    }
    Sweep();
}

void RoutineScheduler::ResumeFrameWaits() {
    ResumeWhere([](const Entry& e) {
        switch (e.wait) {
            case Wait::Seconds: return Time::timeAsDouble + kWaitTolerance >= e.until;
            case Wait::NextFrame: return Time::frameCount > e.frame;
            case Wait::Until: return e.condition();
            default: return false;
        }
    });
}

void RoutineScheduler::ResumeFixedStepWaits() {
    if (fixedStepWaiters_ == 0) return;
    ResumeWhere([](const Entry& e) { return e.wait == Wait::FixedStep; });
}

void RoutineScheduler::ResumeEndOfFrameWaits() {
    if (endOfFrameWaiters_ == 0) return;
    ResumeWhere([](const Entry& e) { return e.wait == Wait::EndOfFrame; });
}

void RoutineScheduler::Forget(const Entry& entry) {
    byId_.erase(entry.id);
    const auto [first, last] = byOwner_.equal_range(entry.owner);
    for (auto it = first; it != last; ++it) {
        if (it->second == &entry) {
            byOwner_.erase(it);
            return;
        }
    }
}

void RoutineScheduler::Sweep() {
    std::erase_if(entries_, [this](const auto& e) {
        if (e->dead) Forget(*e);
        return e->dead;
    });
}

}  // namespace engine
