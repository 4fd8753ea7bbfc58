/*
 * Passes shows on to the inherited bridge with two listener slots replaced, so that revenue is
 * read and the close countdown starts without the caller's help.
 */
#include "ads/bridge/KoviAdsBridge.h"

namespace gabblo {

KoviAdsBridge& KoviAdsBridge::Instance() {
    static KoviAdsBridge instance;
    return instance;
}

void KoviAdsBridge::ShowNativeFullStandalone(const NativeFullUnits& units, int style, Listener listener) {
    ShowNativeFullWidthStyle(units, style, WithCountdown(std::move(listener)));
}

void KoviAdsBridge::ShowLoadedNativeFullStandalone(const NativeFullPlacement& at, Listener listener) {
    ShowLoadedNativeFullWidthStyle(at, WithCountdown(std::move(listener)));
}

NativeAdsListener KoviAdsBridge::Wrap(Listener listener) const {
    // Fills the slot even when the caller left it empty, since the proxy reads revenue only for a
    // set slot.
    listener.onAdsRevenue = [onAdsRevenue = std::move(listener.onAdsRevenue)](const AdsRevenueInfo& revenue) {
        Invoke(onAdsRevenue, revenue);
    };
    return listener;
}

NativeAdsListener KoviAdsBridge::WithCountdown(Listener listener) {
    listener.onHasAds = [this, onHasAds = std::move(listener.onHasAds)](bool hasAds) {
        if (hasAds) StartCountClose();
        Invoke(onHasAds, hasAds);
    };
    return listener;
}

}  // namespace gabblo
