/*
 * Builds placement names and the listeners that carry paid events to revenue tracking. Every
 * listener made here ends in HandleKoviNativeAdsRevenue, which reports the event and then logs it.
 */
#include "ads/native/NativeFormats.h"

#include "ads/native/RouteLog.h"
#include "core/analytics/TrackingRevenueConnector.h"

namespace gabblo {

std::string GetKoviNativeFullTierPlacement(int tier, const std::string& adUnitId) {
    // Tier 1 with unit "abc" gives "kovi_native_full_tier_1_abc".
    return fmt::format("{}{}_{}", KoviNativeFullTierPlacementPrefix, tier, adUnitId);
}

void HandleKoviNativeAdsRevenue(const AdsRevenueInfo& info, const std::string& adFormat, const std::string& placement) {
    TrackingRevenueConnector::OnKoviAdsRevenuePaidEvent(info, adFormat, placement);
    // The log gets only the masked unit id, while tracking above receives the full info.
    LogKoviRoute("Native revenue paid. placement={}, format={}, unit={}, valueMicros={}, currency={}", placement,
                 adFormat, MaskAdUnitId(info.AdUnitId), info.ValueMicros, info.CurrencyCode);
}

void HandleKoviNativeFullPreloadRevenue(const AdsRevenueInfo& info) {
    HandleKoviNativeAdsRevenue(info, KoviNativeFullRevenueFormat, KoviNativeFullRevenueFormat);
}

RevenueListener ReportRevenueAs(std::string adFormat, std::string placement) {
    // Captured by value, because the listener is called long after the two parameters are gone.
    return [=](const AdsRevenueInfo& info) { HandleKoviNativeAdsRevenue(info, adFormat, placement); };
}

RevenueListener ReportCollapseRevenue(int style) {
    // Both styles share one format and differ by placement: style 2 reports "native_collapse_2".
    return ReportRevenueAs(KoviNativeCollapseRevenueFormat, fmt::format("native_collapse_{}", style));
}

}  // namespace gabblo
