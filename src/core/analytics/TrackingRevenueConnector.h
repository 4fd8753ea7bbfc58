#pragma once

#include <string>

namespace gabblo {

struct AdsRevenueInfo;
struct AdValue;
struct AttributedAdRevenue;
struct MaxAdInfo;

/// The AdMob ad kinds, as revenue reports tell them apart.
enum class AdType {
    AppOpen,
    Banner,
    InterstitialNoVideo,
    InterstitialNoVideo2,
    Interstitial,
    KoviNative,
    MREC,
    Reward
};

/// Passes each paid impression on to analytics, attribution and the running total. The three entries are callable from
/// any thread and never raise: a leg that fails is logged, and the others still run. Invalid revenue is dropped.
struct TrackingRevenueConnector {
    static constexpr char PlatformName[] = "Android";

    static void OnAdRevenuePaidEvent(const AdValue& value, AdType type);
    static void OnAdRevenuePaidEvent(const std::string& adUnitId, const MaxAdInfo& info);
    static void OnKoviAdsRevenuePaidEvent(const AdsRevenueInfo& info, const std::string& adFormat,
                                          const std::string& placement);

    /// The two optional attribution events, each with its remote factor.
    static void TrackCustomIaaEvents(double dollars);

    /// Finite and not negative.
    static bool IsValidRevenue(double revenue);

    /// AdMob counts in millionths and MAX in dollars. 0 for invalid revenue.
    enum class RevenueSource { Admob, Max };
    static double ToDollars(double revenue, RevenueSource source);

    // The fan-out leaves AppsFlyer out; these are for a caller who wants it told. They may raise.
    static void ReportAdRevenueToAppsFlyer(const AttributedAdRevenue& revenue);
    static void ReportPurchaseToAppsFlyer(const std::string& productId, double price, const std::string& currency);
};

}  // namespace gabblo
