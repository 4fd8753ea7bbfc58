#pragma once

#include <string_view>

#include "ads/networks/AdmobAdsManager.h"
#include "ads/networks/MaxAdsManager.h"

/// The two networks' adapters, created on first use. Using one while the application quits raises.
namespace gabblo::AdNetworks {

inline AdmobAdsManager& Admob() {
    return *Handle(AdmobAdsManager::Instance());
}

inline MaxAdsManager& Max() {
    return *Handle(MaxAdsManager::Instance());
}

struct Network {
    AdNetworkAdapter& adapter;
    std::string_view key;   ///< in sources and reasons
    std::string_view name;  ///< for people
};

/// The preferred network, and the one to fall back on.
struct Order {
    Network first;
    Network second;
};

inline Order InOrder(bool admobFirst) {
    const Network admob{Admob(), "admob", "AdMob"};
    const Network max{Max(), "max", "MAX"};
    return admobFirst ? Order{admob, max} : Order{max, admob};
}

}  // namespace gabblo::AdNetworks
