#include "platform_client/sleeper.h"

#include <condition_variable>
#include <mutex>

namespace vestiq {

bool Sleeper::Sleep(std::chrono::milliseconds duration, const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait_for(lock, stop, duration, [] { return false; });
    return !stop.stop_requested();
}

}  // namespace vestiq
