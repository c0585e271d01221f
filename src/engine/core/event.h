#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace vestiq {

// A list of listeners, each of which ends with its owner. A listener may add, remove or destroy anything while the
// event is raised, the event included; those it adds are first called by the next raise. Engine thread only.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    void Add(Ref<const Tracked> owner, Listener listener) {
        std::erase_if(entries, [](const auto& entry) { return !entry->owner; });
        entries.push_back(std::make_shared<Entry>(owner, std::move(listener)));
    }

    // Removes every listener of one owner.
    void Remove(Ref<const Tracked> owner) {
        for (auto& entry : entries) {
            if (entry->owner == owner) entry->owner = nullptr;
        }
    }

    void Clear() {
        for (auto& entry : entries) entry->owner = nullptr;
        entries.clear();
    }

    bool HasListeners() const {
        for (auto& entry : entries) {
            if (entry->owner) return true;
        }
        return false;
    }

    void Raise(Args... args) const {
        for (auto snapshot = entries; auto& entry : snapshot) {
            if (entry->owner) entry->listener(args...);
        }
    }

private:
    struct Entry {
        Ref<const Tracked> owner;
        Listener listener;
    };

    std::vector<std::shared_ptr<Entry>> entries;
};

}  // namespace vestiq
