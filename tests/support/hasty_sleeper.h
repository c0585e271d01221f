#pragma once

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

#include "platform_client/sleeper.h"

namespace vestiq {

// Lets the partner client's rounds pass in a millisecond and its back-offs in none. Its watchdogs wait for the test.
class HastySleeper : public Sleeper {
public:
    bool Sleep(std::chrono::milliseconds duration, const std::stop_token& stop) override {
        using namespace std::chrono_literals;
        while (duration == 30s && !watchdogDue.exchange(false)) {
            if (!Sleeper::Sleep(1ms, stop)) return false;
        }
        if (duration >= 1s && duration < 30s) {
            std::scoped_lock lock(mutex);
            backOffs.push_back(static_cast<int>(duration / 1s));
        }
        return Sleeper::Sleep(1ms, stop);
    }

    void FireWatchdog() { watchdogDue = true; }

    // In seconds.
    std::vector<int> TakeBackOffs() {
        std::scoped_lock lock(mutex);
        return std::exchange(backOffs, {});
    }

private:
    std::atomic<bool> watchdogDue = false;
    std::mutex mutex;
    std::vector<int> backOffs;
};

}  // namespace vestiq
