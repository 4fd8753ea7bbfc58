/*
 * Finds the configured ad unit id and the SDK's event source for one format, and subscribes to its
 * revenue. The subscriptions are kept in a member and so end with the object.
 */
#include "ads/networks/max/MaxListeners.h"

#include "ads/GameKeys.h"
#include "core/analytics/TrackingRevenueConnector.h"
#include "sdk/Services.h"

namespace gabblo {

std::string MaxListeners::AdUnitId() const {
    // There is no default case, so a compiler can warn when a new format is left out.
    switch (format) {
        case AdFormat::AppOpen: return MaxKeys::appOpenID();
        case AdFormat::Interstitial: return MaxKeys::interstitialID();
        case AdFormat::Rewarded: return MaxKeys::rewardedID();
        case AdFormat::Banner: return MaxKeys::bannerID();
        case AdFormat::Mrec: return MaxKeys::mRecID();
    }
    return {};
}

void MaxListeners::TrackRevenue() {
    // Subscribed directly, because On would make the revenue wait for the main thread.
    listeners.push_back(Events().revenuePaid.Subscribe([](const std::string& adUnitId, const MaxAdInfo& info) {
        TrackingRevenueConnector::OnAdRevenuePaidEvent(adUnitId, info);
    }));
}

MaxAdEvents& MaxListeners::Events() const {
    return Services::Get().max.Events(format);
}

}  // namespace gabblo
