#pragma once

#include <atomic>
#include <functional>
#include <memory>

namespace gabblo {

using Action = std::function<void()>;

/// Calls `callback` unless it is empty. It is copied first, so it may replace itself.
template <class... Params, class... Args>
void Invoke(std::function<void(Params...)> callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

/// Wraps `action` (which may be empty) so that it runs at most once, whichever copy or thread calls it.
inline Action Once(Action action) {
    return [action = std::move(action), done = std::make_shared<std::atomic<bool>>(false)] {
        if (!done->exchange(true)) Invoke(action);
    };
}

}  // namespace gabblo
