/*
 * Runs queued callbacks during the engine's update. Other threads touch only addBuffer, under the
 * mutex; callbackList belongs to OnUpdate, which moves new entries over after its pass.
 */
#include "zentara/support/main_thread_dispatcher.h"

#include "engine/core/frame_time.h"
#include "engine/core/type_name.h"
#include "zentara/support/zp_logger.h"

namespace vestiq {
namespace {

Routine WaitThenCall(std::function<bool()> condition, MainThreadDispatcher::Callback callback) {
    while (!condition()) co_await NextFrame();
    if (callback) callback();
}

}  // namespace

void MainThreadDispatcher::AddMainThreadCallback(Callback callback, float delay, bool useScaledTime) {
    std::scoped_lock lock(addMutex);
    if (callback) addBuffer.push_back({std::move(callback), delay, useScaledTime});
}

RoutineHandle MainThreadDispatcher::DoAfter(std::function<bool()> condition, Callback callback) {
    return StartRoutine(WaitThenCall(std::move(condition), std::move(callback)));
}

void MainThreadDispatcher::OnUpdate() {
    for (auto& callback : std::exchange(callbackList, {})) {
        // While IsRunning() is false, entries are kept unprocessed and their delays stand still.
        if (!IsRunning() || !callback.Process()) callbackList.push_back(std::move(callback));
    }
    // Locked only after the callbacks have run: one of them may queue another, and addMutex can't
    // be locked twice by one thread.
    std::scoped_lock lock(addMutex);
    for (auto& callback : std::exchange(addBuffer, {})) callbackList.push_back(std::move(callback));
}

bool MainThreadDispatcher::MainThreadCallback::Process() {
    // A delay of 0 drops below 0 here, so such an entry runs at its first Process.
    delay -= useScaledTime ? Time::Delta() : Time::RealDelta();
    if (delay > 0) return false;
    try {
        action();
        return true;
    } catch (const std::exception& failure) {
        kLayerLog.LogError("[ZENTARA-ERROR] {0}, Stack Trace: none\n{1}: {0}", failure.what(),
                           TypeName(typeid(failure)));
        return false;
    }
}

}  // namespace vestiq
