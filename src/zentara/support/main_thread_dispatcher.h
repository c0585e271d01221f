#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/scene/object.h"
#include "platform_client/concurrent_event.h"

namespace vestiq {

// Brings work to the engine thread, and is the layer's timer. What is still queued when it is destroyed never runs.
class MainThreadDispatcher : public Component {
public:
    using Callback = std::function<void()>;

    // Any thread may call this. The callback runs on a later frame, in the order of queueing; if it throws, it runs
    // again on the next.
    void AddMainThreadCallback(Callback callback, float delay = 0, bool useScaledTime = false);

    // Hands each raise of a worker's event to `handler` on the engine thread, for as long as `owner` exists.
    template <class... Args>
    void Relay(ConcurrentEvent<Args...>& event, Ref<const Tracked> owner, auto handler) {
        relays.push_back(event.Subscribe([this, owner, handler](const Args&... args) {
            AddMainThreadCallback([=] {
                if (owner) handler(args...);
            });
        }));
    }

    RoutineHandle DoAfter(std::function<bool()> condition, Callback callback);

    bool IsPaused() const { return isPaused; }

private:
    struct MainThreadCallback {
        // True once it has run.
        bool Process();

        Callback action;
        float delay;
        bool useScaledTime;
    };

    void OnUpdate() override;
    void OnBackground() override { isPaused = true; }
    void OnForeground() override { isPaused = false; }

    std::mutex addMutex;
    std::vector<MainThreadCallback> addBuffer;
    std::vector<MainThreadCallback> callbackList;
    bool isPaused = false;
    // Last, so that no worker is still adding when the rest goes.
    std::vector<Subscription> relays;
};

}  // namespace vestiq
