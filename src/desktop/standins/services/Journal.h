#pragma once

#include <atomic>
#include <filesystem>
#include <mutex>

#include "base/JsonFwd.h"

namespace gabblo {

/// A file with one line of JSON for each thing that a real service would have sent away. Callable from any thread.
class Journal {
public:
    /// A file that has grown large is first set aside, in place of the one set aside before it.
    explicit Journal(std::filesystem::path file);

    /// Raises `std::runtime_error` while `failing`. A line that cannot be written is dropped, like one sent offline.
    void Append(const Json& entry);

    const std::filesystem::path& File() const { return file; }

    std::atomic<bool> failing = false;

private:
    const std::filesystem::path file;
    std::mutex mutex;
};

}  // namespace gabblo
