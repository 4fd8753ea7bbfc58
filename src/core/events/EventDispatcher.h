#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <typeindex>

#include "base/Action.h"
#include "base/Event.h"
#include "core/events/EventDefine.h"

namespace gabblo {

template <class T>
concept EventParam = std::derived_from<T, IEventParam>;

/// The game-wide bus, keyed by event type. Main thread only. A listener is removed by resetting or dropping its
/// subscription; an error that it raises reaches the caller of `Dispatch`.
///
///     removedAds = EventDispatcher::AddListener<EventDefine::OnRemovedAds>([this] { HideBanner(); });
class EventDispatcher {
public:
    /// `listener` takes the event, or nothing.
    template <EventParam T, class Listener>
    static Subscription AddListener(Listener listener) {
        return eventDictionary[typeid(T)].Subscribe([listener = std::move(listener)](const IEventParam* value) {
            if constexpr (std::invocable<const Listener&, const T&>) {
                listener(value ? static_cast<const T&>(*value) : T{});
            } else {
                listener();
            }
        });
    }

    /// For a type that is known only at run time. It hears the dispatches that carry no value.
    static Subscription AddListener(std::type_index type, Action listener) {
        return eventDictionary[type].Subscribe([listener = std::move(listener)](const IEventParam* value) {
            if (!value) listener();
        });
    }

    template <EventParam T>
    static void Dispatch(const T& value) {
        eventDictionary[typeid(T)].Raise(&value);
    }

    template <EventParam T>
    static void Dispatch() {
        eventDictionary[typeid(T)].Raise(nullptr);
    }

    static void ClearAll() {
        for (auto& [type, listeners] : eventDictionary) listeners.Clear();
    }

private:
    static inline std::map<std::type_index, Event<const IEventParam*>> eventDictionary;
};

}  // namespace gabblo
