#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace vestiq {

// The game's log, written to standard error. Any thread may write to it.
class Log {
public:
    enum class Level { Info, Warning, Error };

    static void Write(Level level, std::string_view line);

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
    }
};

// Keeps a copy of the lines logged while it exists.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    // Hands over, and forgets, the lines of one level.
    std::vector<std::string> Take(Log::Level level);
    std::vector<std::string> TakeErrors() { return Take(Log::Level::Error); }

private:
    friend class Log;
    std::vector<std::string> lines[3];
};

}  // namespace vestiq
