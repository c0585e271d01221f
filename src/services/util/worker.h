#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/routines/routine.h"

namespace vestiq {

// A thread that runs jobs one after another. Destruction waits for the jobs already handed over.
class Worker {
public:
    template <class Job>
    auto Run(Job job) {
        auto task = std::make_shared<std::packaged_task<decltype(job())()>>(std::move(job));
        auto result = task->get_future();
        Enqueue([task] { (*task)(); });
        return result;
    }

private:
    void Enqueue(std::function<void()> job);
    std::function<void()> NextJob(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any arrived;
    std::deque<std::function<void()>> jobs;
    std::jthread thread;
};

// For a routine to await: looks for the result once a frame.
template <class T>
Task<T> ResultOf(std::future<T> result) {
    while (result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await NextFrame();
    co_return result.get();
}

}  // namespace vestiq
