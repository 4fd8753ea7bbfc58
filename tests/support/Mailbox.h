#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace gabblo {

/// Carries values from other threads to a test. Copies share one queue, and calling one posts to it.
template <class T>
class Mailbox {
public:
    void operator()(T value) const {
        const std::lock_guard lock(state->mutex);
        state->values.push_back(std::move(value));
        state->posted.notify_all();
    }

    /// Waits for the next value, and raises when it is clear that none will come.
    T Take() const {
        std::unique_lock lock(state->mutex);
        if (!state->posted.wait_for(lock, std::chrono::minutes(1), [&] { return !state->values.empty(); })) {
            throw std::runtime_error("nothing arrived");
        }
        T value = std::move(state->values.front());
        state->values.pop_front();
        return value;
    }

    bool IsEmpty() const {
        const std::lock_guard lock(state->mutex);
        return state->values.empty();
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable posted;
        std::deque<T> values;
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace gabblo
