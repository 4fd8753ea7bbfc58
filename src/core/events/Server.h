#pragma once

#include <concepts>
#include <functional>
#include <optional>

#include "base/Event.h"

namespace gabblo {

/// Marks a type as a hub of `Server`.
struct IBaseEvent {};

/// A hub is an empty subclass of this. A listener is removed by resetting or dropping its subscription.
template <class... Args>
class BaseEvent : public IBaseEvent {
public:
    Subscription AddListener(std::function<void(Args...)> handler) { return callback.Subscribe(std::move(handler)); }
    void Dispatch(Args... args) { callback.Raise(args...); }

private:
    Event<Args...> callback;
};

struct OnOpacityMaskChanged : BaseEvent<bool> {};
struct OnVideoLoaded : BaseEvent<bool> {};

/// Keeps one hub of each type for the whole process. Main thread only.
class Server {
public:
    template <std::derived_from<IBaseEvent> T>
    static T& Get() {
        return eventHubs<T> ? *eventHubs<T> : eventHubs<T>.emplace();
    }

    /// Whether the hub was ever asked for, with or without a listener.
    template <std::derived_from<IBaseEvent> T>
    static bool HadListener() {
        return eventHubs<T>.has_value();
    }

private:
    template <class T>
    static inline std::optional<T> eventHubs;
};

}  // namespace gabblo
