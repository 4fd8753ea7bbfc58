/*
 * Puts itself in place of the log's sink and hands the former one back when destroyed, so nested
 * captures must end in reverse order. The stored lines are guarded by a mutex, as logging may come
 * from other threads.
 */
#include "support/LogCapture.h"

#include <algorithm>

namespace gabblo {

LogCapture::LogCapture() {
    previous = Log::SetSink([this](Log::Level level, std::string_view line) {
        // Printed before the lock is taken, which covers just the list.
        if (level != Log::Level::Info) fmt::print(stderr, "log: {}\n", line);
        const std::lock_guard lock(mutex);
        lines.emplace_back(level, line);
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous));
}

int LogCapture::Count(std::string_view text) const {
    const std::lock_guard lock(mutex);
    return std::ranges::count_if(lines, [&](const auto& line) { return line.second.find(text) != std::string::npos; });
}

void LogCapture::Clear() {
    const std::lock_guard lock(mutex);
    lines.clear();
}

std::vector<std::string> LogCapture::Lines(Log::Level level) const {
    const std::lock_guard lock(mutex);
    std::vector<std::string> matching;
    for (const auto& [lineLevel, line] : lines) {
        if (lineLevel == level) matching.push_back(line);
    }
    return matching;
}

}  // namespace gabblo
