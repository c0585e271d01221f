#pragma once

#include <functional>
#include <vector>

#include "engine/scene/object.h"

namespace vestiq {

// A list of tests, each with an action for either answer, that its owner polls.
class StateController {
public:
    void Add(std::function<bool()> test, std::function<void()> success, std::function<void()> failure);
    // Keeps an object active exactly while the test holds.
    void AddActivation(std::function<bool()> test, Ref<Object> object);
    void Update() const;

private:
    struct StateData {
        std::function<bool()> test;
        std::function<void()> success;
        std::function<void()> failure;
    };

    std::vector<StateData> data;
};

}  // namespace vestiq
