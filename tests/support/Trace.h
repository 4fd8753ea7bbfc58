#pragma once

#include <mutex>
#include <string>
#include <utility>

#include "base/Action.h"

namespace gabblo {

/// The order in which things happened, on any thread, as words with spaces between them.
class Trace {
public:
    void Add(const std::string& word) {
        const std::lock_guard lock(mutex);
        words += words.empty() ? word : " " + word;
    }

    /// A callback that adds `word`.
    Action Note(std::string word) {
        return [this, word = std::move(word)] { Add(word); };
    }

    /// Everything since the last time.
    std::string Take() {
        const std::lock_guard lock(mutex);
        return std::exchange(words, {});
    }

private:
    std::mutex mutex;
    std::string words;
};

}  // namespace gabblo
