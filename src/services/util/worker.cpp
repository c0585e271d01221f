/*
 * Queues jobs under a mutex and runs them in order on one thread, which the first job starts.
 */
#include "services/util/worker.h"

namespace vestiq {

void Worker::Enqueue(std::function<void()> job) {
    std::lock_guard lock(mutex);
    jobs.push_back(std::move(job));
    arrived.notify_one();
    if (thread.joinable()) return;
    thread = std::jthread([this](const std::stop_token& stop) {
        while (auto next = NextJob(stop)) next();
    });
}

std::function<void()> Worker::NextJob(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // After a stop request this is still true while jobs remain, so the queue empties before the
    // loop ends.
    if (!arrived.wait(lock, stop, [this] { return !jobs.empty(); })) return {};
    auto job = std::move(jobs.front());
    jobs.pop_front();
    return job;
}

}  // namespace vestiq
