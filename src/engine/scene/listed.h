#pragma once

#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/object.h"

namespace vestiq {

// Base of a component class T whose running instances one of the engine's systems goes through.
template <class T>
class Listed : public Component {
public:
    // In the order in which they were enabled. Copy the list before calling anything that may switch one on or off.
    static const std::vector<Ref<T>>& Running() { return Shared<List>().running; }

protected:
    void OnEnable() override { Shared<List>().running.emplace_back(static_cast<T*>(this)); }
    void OnDisable() override { std::erase(Shared<List>().running, Ref<T>(static_cast<T*>(this))); }

private:
    struct List {
        std::vector<Ref<T>> running;
    };
};

}  // namespace vestiq
