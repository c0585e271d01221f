#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace vestiq {

struct Wait;
struct RoutineRun;

// What the coroutines of one routine have in common, however deeply they await each other.
struct TaskPromiseBase {
    struct ReturnToCaller : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
            return self.promise().caller;
        }
    };

    RoutineRun* run = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;

    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { failure = std::current_exception(); }
};

template <class T>
struct TaskResult : TaskPromiseBase {
    std::optional<T> value;

    void return_value(T result) { value = std::move(result); }
    T Take() { return std::move(*value); }
};

template <>
struct TaskResult<void> : TaskPromiseBase {
    void return_void() {}
    void Take() {}
};

// A coroutine spread over frames. It does nothing until a component starts it or another task awaits it.
// Give it its arguments by value, and never make it a capturing lambda: it outlives the call that made it.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : TaskResult<T> {
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (handle) handle.destroy();
    }

    bool await_ready() const { return false; }

    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        handle.promise().run = caller.promise().run;
        handle.promise().caller = caller;
        return handle;
    }

    T await_resume() {
        if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
        return handle.promise().Take();
    }

private:
    friend class Scheduler;
    using Handle = std::coroutine_handle<promise_type>;
    explicit Task(Handle handle) : handle(handle) {}

    Handle handle;
};

using Routine = Task<void>;

// What a routine is waiting for.
struct [[nodiscard]] Wait : std::suspend_always {
    enum class Kind { GameTime, RealTime, EndOfFrame };

    Kind kind = Kind::GameTime;
    double seconds = 0;

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> self) const {
        Park(*self.promise().run, self);
    }
    void Park(RoutineRun& run, std::coroutine_handle<> at) const;
};

// These three go on after the updates of a later frame.
inline Wait NextFrame() { return {}; }
inline Wait Seconds(double seconds) { return {.kind = Wait::Kind::GameTime, .seconds = seconds}; }
inline Wait RealSeconds(double seconds) { return {.kind = Wait::Kind::RealTime, .seconds = seconds}; }
// Goes on once this frame is drawn or, when it already is, the next.
inline Wait EndOfFrame() { return {.kind = Wait::Kind::EndOfFrame}; }

// A started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run(std::move(run)) {}

    bool IsRunning() const;
    // A routine that stops itself goes on to its next wait.
    void Stop();

private:
    std::weak_ptr<RoutineRun> run;
};

}  // namespace vestiq
