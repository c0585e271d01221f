#pragma once

#include <functional>
#include <future>

#include "support/sandbox.h"
#include "support/world_test.h"

namespace vestiq {

// A world whose services point at a sandbox of its own.
class NetworkTest : public WorldTest {
protected:
    using Json = Sandbox::Json;

    explicit NetworkTest(const std::vector<std::string>& services);

    // Runs frames until the condition holds. Throws when it never does.
    void Await(const std::function<bool()>& condition);

    // Runs frames until the task has ended, and gives its result or throws its exception.
    template <class T>
    T Finish(Task<T> task) {
        std::promise<T> outcome;
        RoutineHandle run = Object::Create("task")->Add<Component>()->StartRoutine(Keep(std::move(task), &outcome));
        Await([&] { return !run.IsRunning(); });
        return outcome.get_future().get();
    }

    // Every line logged so far, of any level.
    const std::string& Logged();

    Sandbox sandbox;

private:
    template <class T>
    static Routine Keep(Task<T> task, std::promise<T>* outcome) {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await task;
                outcome->set_value();
            } else {
                outcome->set_value(co_await task);
            }
        } catch (...) {
            outcome->set_exception(std::current_exception());
        }
    }

    LogCapture wholeLog;
    std::string logged;
};

// One member of each of a list's objects, as text.
std::vector<std::string> Each(const Sandbox::Json& list, const std::string& member);

}  // namespace vestiq
