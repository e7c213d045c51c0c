#pragma once
// Routines are C++20 coroutines owned by a behaviour. They run on frame time and
// end with their behaviour: deactivating or destroying the object stops them.
//
// Write routines as member functions (or free functions taking values), never as
// capturing lambdas: a lambda's captures live outside the coroutine frame.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class Routine {
public:
    struct promise_type {
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it as a sub-routine; the caller resumes when it ends.
    bool await_ready() const noexcept { return !handle_; }
    void await_suspend(std::coroutine_handle<>);
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// A handle to a started routine; empty when none was started.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

struct Seconds {
    constexpr explicit Seconds(float duration) : seconds(duration) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}
};

struct FixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}
};

struct Until {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
