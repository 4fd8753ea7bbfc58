#include "ads/networks/max/MaxListeners.h"

#include "core/analytics/TrackingRevenueConnector.h"
#include "core/config/GameConfiguration.h"
#include "sdk/Services.h"

namespace gabblo {

std::string MaxListeners::AdUnitId() const {
    const MaxSnapshot& ids = GameConfiguration::Current().Max;
    switch (format) {
        case AdFormat::AppOpen: return ids.AppOpenId;
        case AdFormat::Interstitial: return ids.InterstitialId;
        case AdFormat::Rewarded: return ids.RewardedId;
        case AdFormat::Banner: return ids.BannerId;
        case AdFormat::Mrec: return ids.MrecId;
    }
    return {};
}

void MaxListeners::TrackRevenue() {
    listeners.push_back(Events().revenuePaid.Subscribe([](const std::string& adUnitId, const MaxAdInfo& info) {
        TrackingRevenueConnector::OnAdRevenuePaidEvent(adUnitId, info);
    }));
}

MaxAdEvents& MaxListeners::Events() const {
    return Services::Get().max.Events(format);
}

}  // namespace gabblo
