#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "base/Log.h"

namespace gabblo {

/// Collects the log while it lives. Warnings and errors are also printed, to explain a failing test.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// How many lines of any level contain `text`.
    int Count(std::string_view text) const;
    bool Has(std::string_view text) const { return Count(text) > 0; }

    std::vector<std::string> Warnings() const { return Lines(Log::Level::Warning); }
    std::vector<std::string> Errors() const { return Lines(Log::Level::Error); }
    void Clear();

private:
    std::vector<std::string> Lines(Log::Level level) const;

    mutable std::mutex mutex;
    std::vector<std::pair<Log::Level, std::string>> lines;
    Log::Sink previous;
};

}  // namespace gabblo
