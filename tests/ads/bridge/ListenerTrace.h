/*
 * Records the callbacks of a NativeAdsListener as text entries in a Trace, so that a test can
 * check their order and values with one comparison.
 */
#pragma once

#include <fmt/core.h>

#include "ads/bridge/NativeAdsListener.h"
#include "support/Trace.h"

namespace gabblo {

struct ListenerTrace : Trace {
    /// Notes every callback by name.
    NativeAdsListener Listener() {
        // The lambdas for revenue, position and hasAds capture this, so the trace must outlive
        // whatever still holds the listener.
        return {.onAdClosed = Note("closed"),
                .onAdLoaded = Note("loaded"),
                .onAdFailedToLoad = Note("failed"),
                .onAdClicked = Note("clicked"),
                .onAdImpression = Note("impression"),
                .onAdOpened = Note("opened"),
                .onAdsRevenue =
                    [this](const AdsRevenueInfo& info) {
                        Add(fmt::format("revenue:{}/{}/{}/{}/{}", info.AdPlatform, info.AdFormat, info.AdUnitId,
                                        info.ValueMicros, info.CurrencyCode));
                    },
                .onAdShowing = [this](int position) { Add(fmt::format("showing:{}", position)); },
                .onHasAds = [this](bool hasAds) { Add(fmt::format("hasAds:{}", hasAds)); }};
    }
};

}  // namespace gabblo
