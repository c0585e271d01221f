#pragma once

#include <deque>
#include <memory>
#include <mutex>

#include "platform_client/requests/request_handler.h"

namespace vestiq {

// Requests in the order of their sending. Any thread may add; only the queue's own loop looks at the head or removes
// it.
class RequestQueue {
public:
    using Requests = std::deque<std::shared_ptr<RequestHandler>>;

    // Runs `use` on the requests, under the queue's lock.
    auto Locked(auto use) {
        std::scoped_lock lock(mutex);
        return use(requests);
    }

    void Enqueue(std::shared_ptr<RequestHandler> request) {
        Locked([&](Requests& all) { all.push_back(std::move(request)); });
    }

    // Makes and adds a T, unless one is in the queue already.
    template <class T, class... Args>
    void EnqueueOnly(Args&... args) {
        std::scoped_lock lock(mutex);
        for (const auto& request : requests) {
            if (std::dynamic_pointer_cast<T>(request)) return;
        }
        requests.push_back(std::make_shared<T>(args...));
    }

    // Null when the queue is empty.
    std::shared_ptr<RequestHandler> Peek() {
        return Locked([](Requests& all) { return all.empty() ? nullptr : all.front(); });
    }

    void Dequeue() {
        Locked([](Requests& all) { all.pop_front(); });
    }

private:
    std::mutex mutex;
    Requests requests;
};

}  // namespace vestiq
