#pragma once

#include <coroutine>
#include <utility>

namespace vestiq {

// A coroutine that yields values, one for each call of Next. It does nothing until the first.
template <class T>
class Generator {
public:
    struct promise_type {
        T current{};

        Generator get_return_object() { return Generator(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
        std::suspend_always yield_value(T value) {
            current = std::move(value);
            return {};
        }
    };

    Generator(Generator&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Generator& operator=(Generator&& other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Generator() {
        if (handle) handle.destroy();
    }

    // False once the coroutine has ended.
    bool Next() {
        if (!handle.done()) handle.resume();
        return !handle.done();
    }

    const T& Current() const { return handle.promise().current; }

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit Generator(Handle handle) : handle(handle) {}

    Handle handle;
};

}  // namespace vestiq
