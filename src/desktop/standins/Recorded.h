#pragma once

#include <algorithm>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace gabblo {

/// The latest things that a stand-in was told, oldest first. Callable from any thread.
template <class T>
class Recorded {
public:
    void Add(T item) {
        const std::lock_guard lock(mutex);
        if (items.size() == capacity) items.pop_front();
        items.push_back(std::move(item));
    }

    std::vector<T> All() const {
        const std::lock_guard lock(mutex);
        return {items.begin(), items.end()};
    }

    /// Everything since the last time.
    std::vector<T> Take() {
        const std::lock_guard lock(mutex);
        std::vector<T> taken(items.begin(), items.end());
        items.clear();
        return taken;
    }

private:
    static constexpr std::size_t capacity = 1000;

    mutable std::mutex mutex;
    std::deque<T> items;
};

/// Calls as lines of text, such as "load Interstitial unit-1".
class CallLog : public Recorded<std::string> {
public:
    int Count(std::string_view prefix) const {
        const std::vector<std::string> lines = All();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& line) { return line.starts_with(prefix); }));
    }
};

}  // namespace gabblo
