#pragma once

#include <cstdint>
#include <exception>
#include <utility>

// The web compiler's library still keeps coroutines in its experimental corner.
#if __has_include(<coroutine>)
#include <coroutine>
namespace karn {
namespace coro = std;
}
#else
#include <experimental/coroutine>
namespace karn {
namespace coro = std::experimental;
}
#endif

namespace karn {

/// What a routine can `co_await`, besides another routine. Every wait lasts at least until the next frame's
/// routines run, or until this frame's end for `EndOfFrame`.
struct Wait {
    enum Kind : uint8_t { kGameTime, kRealTime, kEndOfFrame };

    Kind kind = kRealTime;
    float seconds = 0;
};

constexpr Wait Seconds(float seconds) {
    return {Wait::kGameTime, seconds};
}
constexpr Wait RealSeconds(float seconds) {
    return {Wait::kRealTime, seconds};
}
constexpr Wait NextFrame() {
    return {};
}
constexpr Wait EndOfFrame() {
    return {Wait::kEndOfFrame};
}

/// Code that runs over several frames. Calling a routine function only makes it; `Behaviour::StartRoutine`
/// runs it, and so does `co_await` inside another routine. It takes its parameters by value (a `Ref`, never
/// a reference), and is never a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Frame frame) : _frame(frame) {}
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(_frame); }

    /// Runs to the next wait and reports it; false when the routine has ended. Throws what it threw.
    bool Step(Wait& wait);

private:
    Frame _frame;
};

struct Routine::promise_type {
    Wait wait;
    Routine inner;  // the routine that this one awaits
    std::exception_ptr fault;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { fault = std::current_exception(); }

    coro::suspend_always await_transform(Wait awaited) {
        wait = awaited;
        return {};
    }

    coro::suspend_always await_transform(Routine&& awaited) {
        inner = std::move(awaited);
        wait = {};
        return {};
    }
};

/// Names a started routine. It is safe to keep, and to stop, after the routine has ended.
class RoutineId {
public:
    bool IsRunning() const;
    /// A routine stopped from inside itself runs on to its next wait.
    void Stop() const;

private:
    friend class Scheduler;

    uint64_t _number = 0;
};

}  // namespace karn
