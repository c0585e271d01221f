/*
 * Sends each log line to a console logger and to every LogCapture registered at that moment. One
 * mutex guards the logger, the list of captures and the lines inside them. Captures register on
 * construction and leave on destruction.
 */
#include "engine/core/log.h"

#include <mutex>
#include <utility>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace vestiq {
namespace {

struct Outlets {
    Outlets() { console.set_pattern("%T.%e %^%l%$ %v"); }

    std::mutex mutex;
    // The _st sink does no locking of its own and relies on the mutex above.
    spdlog::logger console{"vestiq", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::vector<LogCapture*> captures;
};

Outlets& GetOutlets() {
    static Outlets outlets;
    return outlets;
}

}  // namespace

void Log::Write(Level level, std::string_view line) {
    // Indexed by Level, so the order must stay Info, Warning, Error.
    static constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                            spdlog::level::err};
    Outlets& outlets = GetOutlets();
    std::scoped_lock lock(outlets.mutex);
    outlets.console.log(kLevels[static_cast<int>(level)], spdlog::string_view_t(line.data(), line.size()));
    for (LogCapture* capture : outlets.captures) capture->lines[static_cast<int>(level)].emplace_back(line);
}

LogCapture::LogCapture() {
    std::scoped_lock lock(GetOutlets().mutex);
    GetOutlets().captures.push_back(this);
}

LogCapture::~LogCapture() {
    // Leaving under the lock keeps Write from adding to a capture that is already gone.
    std::scoped_lock lock(GetOutlets().mutex);
    std::erase(GetOutlets().captures, this);
}

std::vector<std::string> LogCapture::Take(Log::Level level) {
    std::scoped_lock lock(GetOutlets().mutex);
    return std::exchange(lines[static_cast<int>(level)], {});
}

}  // namespace vestiq
