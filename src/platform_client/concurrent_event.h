#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace vestiq {

// Keeps a subscriber on its event. Dropping it waits for a call in progress on another thread; none follows.
using Subscription = std::shared_ptr<void>;

// An event that any thread may raise or subscribe to. A subscriber that throws is logged, and the others still run.
template <class... Args>
class ConcurrentEvent {
public:
    using Subscriber = std::function<void(const Args&...)>;

    [[nodiscard]] Subscription Subscribe(Subscriber subscriber) {
        auto slot = std::make_shared<Slot>(std::move(subscriber));
        std::scoped_lock lock(mutex);
        std::erase_if(slots, [](const auto& other) { return other.expired(); });
        slots.push_back(slot);
        return {slot.get(), [slot](void*) mutable { std::exchange(slot, nullptr)->End(); }};
    }

    void Raise(const Args&... args) {
        for (const auto& subscribed : Snapshot()) {
            if (auto slot = subscribed.lock()) slot->Call(args...);
        }
    }

private:
    struct Slot {
        void Call(const Args&... args) {
            std::scoped_lock lock(calling);
            try {
                if (!ended) subscriber(args...);
            } catch (const std::exception& failure) {
                Log::Error("a subscriber of the partner client failed: {}", failure.what());
            }
        }

        void End() {
            std::scoped_lock lock(calling);
            ended = true;
        }

        Subscriber subscriber;
        std::recursive_mutex calling;
        bool ended = false;
    };

    std::vector<std::weak_ptr<Slot>> Snapshot() {
        std::scoped_lock lock(mutex);
        return slots;
    }

    std::mutex mutex;
    std::vector<std::weak_ptr<Slot>> slots;
};

}  // namespace vestiq
