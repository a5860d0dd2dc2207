#pragma once

#include <string_view>

#include <fmt/core.h>

enum class LogLevel { Info, Warning, Error, Off };

/// The log, on standard error. Warnings and errors also enter the `Trace`, whatever the level.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        if (_level == LogLevel::Info) Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    /// The lowest level that is printed; `Warning` unless set.
    static void SetLevel(LogLevel level) { _level = level; }

private:
    static void Write(LogLevel level, std::string_view message);

    inline static LogLevel _level = LogLevel::Warning;
};
