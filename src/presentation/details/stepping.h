#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace vestiq {

// The neighbour of an item or a till, going round those that are unlocked. `direction` is -1 or 1.
template <class Entity>
Ref<Entity> StepFrom(Ref<Entity> from, const std::vector<Ref<Entity>>& all, int direction) {
    int count = static_cast<int>(all.size());
    for (int steps = 1; steps < count; ++steps) {
        const auto& other = all[(from->Index() + direction * steps + count) % count];
        if (other->Unlocked()) return other;
    }
    return from;
}

}  // namespace vestiq
