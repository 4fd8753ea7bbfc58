#pragma once

#include <memory>
#include <vector>

#include "ads/networks/OnMainThread.h"
#include "core/analytics/TrackingRevenueConnector.h"
#include "sdk/AdmobSdk.h"

namespace gabblo {

/// An ad or view of the SDK for as long as the adapter holds it. Dropping this destroys it and voids its notices, those
/// that are already on their way to the main thread too.
template <class Ad>
class AdmobHeld {
public:
    /// Its revenue goes straight to the tracking, on the SDK's thread.
    AdmobHeld(Component& owner, std::shared_ptr<Ad> held, AdType adType) : owner(owner), ad(std::move(held)) {
        listeners->push_back(ad->paid.Subscribe(
            [adType](const AdValue& value) { TrackingRevenueConnector::OnAdRevenuePaidEvent(value, adType); }));
    }

    Ad& Get() const { return *ad; }

    /// The same handler, but doing nothing once the ad has been dropped.
    template <class Handler>
    auto WhileHeld(Handler handler) const {
        return [life = std::weak_ptr(listeners), handler](const auto&... args) {
            if (!life.expired()) handler(args...);
        };
    }

    /// Handles one of the ad's events on the main thread.
    template <class Notice, class Handler>
    void On(Notice Ad::*notice, Handler handler) {
        listeners->push_back((Get().*notice).Subscribe(OnMainThread(owner, WhileHeld(handler))));
    }

private:
    Component& owner;
    const std::shared_ptr<Ad> ad;
    const std::shared_ptr<std::vector<Subscription>> listeners = std::make_shared<std::vector<Subscription>>();
};

}  // namespace gabblo
