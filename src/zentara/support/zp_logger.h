/*
 * Offers a logger whose format strings are checked against their arguments at compile time. The
 * templates only pack the arguments and pass them with a level to Write, which decides whether the
 * line appears.
 */
#pragma once

#include <string_view>

#include "engine/core/log.h"

namespace vestiq {

// The partner layer's log. It drops every line, errors included, unless verbose logging is on.
class ZPLogger {
public:
    // The tag is a view, so its text must outlive the logger; a string literal does.
    constexpr explicit ZPLogger(std::string_view tag = "") : tag(tag) {}

    template <class... Args>
    void Log(fmt::format_string<Args...> format, Args&&... args) const {
        // The packed arguments refer to args, so Write has to use them before it returns.
        Write(vestiq::Log::Level::Info, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    void LogWarning(fmt::format_string<Args...> format, Args&&... args) const {
        Write(vestiq::Log::Level::Warning, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    void LogError(fmt::format_string<Args...> format, Args&&... args) const {
        Write(vestiq::Log::Level::Error, format, fmt::make_format_args(args...));
    }

    static void SetVerboseLogging(bool enabled);

private:
    void Write(vestiq::Log::Level level, fmt::string_view format, fmt::format_args args) const;

    std::string_view tag;
};

inline constexpr ZPLogger kLayerLog;

}  // namespace vestiq
