#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include <fmt/core.h>

/// The process-wide log. Callable from any thread.
namespace gabblo::Log {

enum class Level { Info, Warning, Error };

/// Receives one line at a time, under the log's lock: it must not log.
using Sink = std::function<void(Level, std::string_view)>;

/// Replaces the sink and returns the previous one. An empty sink means standard error.
Sink SetSink(Sink sink);

/// While off, every line is dropped.
void SetEnabled(bool enabled);

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs `body`; an error it raises is logged and goes no further.
template <class Body>
void Guarded(Body&& body) noexcept {
    try {
        std::forward<Body>(body)();
    } catch (const std::exception& error) {
        Write(Level::Error, error.what());
    }
}

}  // namespace gabblo::Log
