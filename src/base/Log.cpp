/*
 * Passes each line to the listeners and then to the sink, or to standard error without one. One
 * mutex guards the sink and the switch and is held for the whole of a write, so lines from
 * different threads never mix. It is not recursive, which is why a callback that logs would lock
 * it twice.
 */
#include "base/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

#include "base/LogListener.h"

namespace gabblo::Log {
namespace {

struct State {
    std::mutex mutex;
    Sink sink;
    Event<std::string_view> written;
    bool enabled = true;
};

// Never destroyed, so that other statics may log from their destructors.
State& GetState() {
    static State& state = *new State;
    return state;
}

const char* Prefix(Level level) {
    switch (level) {
        case Level::Warning: return "warning: ";
        case Level::Error: return "error: ";
        default: return "";
    }
}

}  // namespace

Sink SetSink(Sink sink) {
    const std::lock_guard lock(GetState().mutex);
    // The previous sink leaves with the return value, so whatever it owns is destroyed after the
    // lock is released.
    return std::exchange(GetState().sink, std::move(sink));
}

void SetEnabled(bool enabled) {
    const std::lock_guard lock(GetState().mutex);
    GetState().enabled = enabled;
}

Subscription Listen(std::function<void(std::string_view)> listener) {
    return GetState().written.Subscribe(std::move(listener));
}

void Write(Level level, std::string_view line) {
    State& state = GetState();
    const std::lock_guard lock(state.mutex);
    if (!state.enabled) return;
    state.written.Raise(line);
    if (state.sink) {
        state.sink(level, line);
    } else {
        // A view need not end in a zero byte, so its length goes along as the precision.
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
    }
}

}  // namespace gabblo::Log
