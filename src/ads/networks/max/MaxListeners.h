#pragma once

#include <vector>

#include "ads/networks/OnMainThread.h"
#include "sdk/MaxSdk.h"

namespace gabblo {

/// Listens to one format of the MAX SDK for as long as it lives.
class MaxListeners {
public:
    MaxListeners(Component& owner, AdFormat format) : owner(owner), format(format) {}

    /// The format's ad unit id, as configured now.
    std::string AdUnitId() const;

    /// Hands the format's revenue straight to the tracking, on the SDK's thread.
    void TrackRevenue();

    /// Handles an event on the main thread. `handler` takes the event's two arguments, or nothing.
    template <class Notice, class Handler>
    void On(Notice MaxAdEvents::*notice, Handler handler) {
        listeners.push_back(
            (Events().*notice)
                .Subscribe(OnMainThread(owner, [handler](const std::string& adUnitId, const auto& detail) {
                    if constexpr (std::invocable<Handler>) {
                        handler();
                    } else {
                        handler(adUnitId, detail);
                    }
                })));
    }

private:
    MaxAdEvents& Events() const;

    Component& owner;
    const AdFormat format;
    std::vector<Subscription> listeners;
};

}  // namespace gabblo
