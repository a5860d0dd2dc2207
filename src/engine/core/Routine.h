#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Ref.h"

/// `co_await Seconds(1)` waits for game time, and at least until the next frame.
struct Seconds {
    explicit Seconds(double seconds) : value(seconds) {}
    double value;
};

/// Like `Seconds`, whatever the time scale.
struct RealSeconds {
    explicit RealSeconds(double seconds) : value(seconds) {}
    double value;
};

struct NextFrame {};
/// Goes on once this frame has been drawn.
struct EndOfFrame {};

/// Tests the condition at once and then once a frame.
struct Until {
    explicit Until(std::function<bool()> test) : condition(std::move(test)) {}
    std::function<bool()> condition;
};

struct RunningRoutine;

/// A started routine. Safe to keep, and to stop again, after the routine has ended; awaiting it waits for that end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : _routine(std::move(routine)) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    /// A routine that stops itself goes on until its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> _routine;
};

/// Steps with waits between them, written as a coroutine. It does nothing until a component starts it or
/// another routine awaits it. Write routines as named functions that take their arguments by value: the
/// captures of a lambda, and whatever a reference points to, would be gone after the first wait.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

private:
    friend struct RunningRoutine;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

class Routine::promise_type {
public:
    promise_type() = default;
    /// A method of an object ends with that object, also when another object runs it.
    template <class Self, class... Args>
        requires std::is_convertible_v<Self*, const Object*>
    explicit promise_type(Self& self, Args&...) : _self(&self) {}

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { _failure = std::current_exception(); }

    // Each of these notes what to wait for; `RunningRoutine` resumes the frame when that has come.
    std::suspend_always await_transform(Seconds seconds);
    std::suspend_always await_transform(RealSeconds seconds);
    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(EndOfFrame);
    std::suspend_always await_transform(Until until);
    std::suspend_always await_transform(RoutineHandle other);
    std::suspend_always await_transform(Routine inner);

private:
    friend struct RunningRoutine;

    Owner _self;
    RunningRoutine* _running = nullptr;
    std::exception_ptr _failure;
};
