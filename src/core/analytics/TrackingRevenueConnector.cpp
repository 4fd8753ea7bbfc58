/*
 * Turns a paid-impression notice from one of three entries into a common shape and hands it to
 * four receivers in turn: Firebase, Adjust, Adjust's custom events and Ravizu. Each entry drops
 * invalid revenue first, then gives FanOut a lambda that builds the Notice, with the amount in
 * dollars. FanOut calls that lambda anew for each leg inside a try block, so a failed lookup or
 * send costs that leg alone. The two AppsFlyer methods stand apart from this path and have no
 * guard.
 */
#include "core/analytics/TrackingRevenueConnector.h"

#include <cmath>

#include "base/Log.h"
#include "core/analytics/RavizuRevenueTracker.h"
#include "core/config/AdmobKeyProvider.h"
#include "core/config/RemoteConfig.h"
#include "sdk/AdmobSdk.h"
#include "sdk/AdsRevenueInfo.h"
#include "sdk/AnalyticsService.h"
#include "sdk/AttributionServices.h"
#include "sdk/MaxSdk.h"
#include "sdk/Services.h"

namespace gabblo {
namespace {

struct Network {
    const char* platformSuffix;
    const char* attributionSource;
};
constexpr Network admob{"_Admob", "admob_sdk"};
constexpr Network appLovin{"_AppLovin", "applovin_max_sdk"};

// What the legs need of a notice, whichever SDK sent it.
struct Notice {
    Network network;
    double dollars;
    std::string source;
    std::string format;
    std::string unit;
    std::string placement;
    std::string precision;
    std::vector<AnalyticsParameter> adParameters;  // each SDK has its own, in its own order

    std::string Platform() const {
        // Gives "Android_Admob" or "Android_AppLovin", which Firebase and Ravizu receive; Adjust
        // gets attributionSource instead.
        return std::string(TrackingRevenueConnector::PlatformName) + network.platformSuffix;
    }
};

// Holds the id lookup as a function rather than its result, so KindOf reads no configuration and
// the caller decides when the lookup runs.
struct AdKind {
    const char* format;
    std::string (*unitId)();
};

AdKind KindOf(AdType type) {
    switch (type) {
        case AdType::AppOpen: return {"appopen", AdmobKeyProvider::AppOpenID};
        case AdType::Banner: return {"banner", AdmobKeyProvider::BannerID};
        case AdType::InterstitialNoVideo: return {"interstitialnovideo", AdmobKeyProvider::InterNoVideoID};
        case AdType::InterstitialNoVideo2: return {"interstitialnovideo2", AdmobKeyProvider::InterNoVideoID2};
        case AdType::Interstitial: return {"interstitial", AdmobKeyProvider::InterstitialID};
        case AdType::KoviNative: return {"kovinative", AdmobKeyProvider::NativeID};
        case AdType::MREC: return {"mrec", AdmobKeyProvider::MrecID};
        case AdType::Reward: return {"reward", AdmobKeyProvider::RewardID};
    }
    // Reached when the value matches no enumerator: format and unit id come out empty, and the
    // notice is still sent. A lambda without captures converts to the plain function pointer that
    // AdKind holds.
    return {"", [] { return std::string(); }};
}

void SendToFirebase(const Notice& notice) {
    std::vector<AnalyticsParameter> parameters{{"ad_platform", notice.Platform()}, {"ad_source", notice.source}};
    // The SDK's own parameters go between the platform and source before them and the value and
    // currency after them, which keeps each SDK's order intact.
    parameters.insert(parameters.end(), notice.adParameters.begin(), notice.adParameters.end());
    parameters.insert(parameters.end(), {{"value", notice.dollars}, {"currency", "USD"}});
    Services::Get().analytics.LogEvent("ad_impression", parameters);
}

void SendToAdjust(const Notice& notice) {
    Services::Get().adjust.TrackAdRevenue({.source = notice.network.attributionSource,
                                           .revenue = notice.dollars,
                                           .network = notice.source,
                                           .unit = notice.unit,
                                           .placement = notice.placement});
}

void SendCustomEvents(const Notice& notice) {
    TrackingRevenueConnector::TrackCustomIaaEvents(notice.dollars);
}

void SendToRavizu(const Notice& notice) {
    RavizuRevenueTracker::Track({.revenue = notice.dollars,
                                 .adPlatform = notice.Platform(),
                                 .adSource = notice.source,
                                 .adFormat = notice.format,
                                 .adUnitName = notice.unit,
                                 .precisionType = notice.precision});
}

// The notice is made inside each leg's guard, because looking up an ad unit id can fail too.
void FanOut(std::string_view entry, const std::function<Notice()>& makeNotice) {
    constexpr std::pair<std::string_view, void (*)(const Notice&)> legs[] = {
        {"firebase", SendToFirebase},
        {"adjust", SendToAdjust},
        {"adjust-custom", SendCustomEvents},
        {"ravizu", SendToRavizu},
    };
    for (const auto& [leg, send] : legs) {
        try {
            // makeNotice runs once per leg, so four times per impression; it must stay free of
            // side effects.
            send(makeNotice());
        } catch (const std::exception& error) {
            Log::Error("[Revenue] leg '{}/{}' that bai: {}", entry, leg, error.what());
        }
    }
}

}  // namespace

void TrackingRevenueConnector::OnAdRevenuePaidEvent(const AdValue& value, AdType type) {
    if (value.Value < 0) return;
    FanOut("admob", [&] {
        const AdKind kind = KindOf(type);
        const std::string unit = kind.unitId();
        // 2500 micros become 0.0025 dollars. The format also serves as the placement, since this
        // entry is given none.
        return Notice{.network = admob,
                      .dollars = ToDollars(static_cast<double>(value.Value), RevenueSource::Admob),
                      .source = "admob",
                      .format = kind.format,
                      .unit = unit,
                      .placement = kind.format,
                      .precision = std::string(ToString(value.Precision)),
                      .adParameters = {{"ad_format", kind.format}, {"ad_unit_name", unit}}};
    });
}

void TrackingRevenueConnector::OnAdRevenuePaidEvent(const std::string& /*adUnitId*/, const MaxAdInfo& info) {
    // A floating-point amount can be NaN or infinite, which a plain test for less than zero would
    // let through.
    if (!IsValidRevenue(info.Revenue)) return;
    FanOut("max", [&] {
        // MAX already counts in dollars, so nothing is divided. The precision is not set and
        // reaches Ravizu as an empty string.
        return Notice{.network = appLovin,
                      .dollars = info.Revenue,
                      .source = info.NetworkName,
                      .format = info.AdFormat,
                      .unit = info.AdUnitIdentifier,
                      .placement = info.Placement,
                      .adParameters = {{"ad_unit_name", info.AdUnitIdentifier}, {"ad_format", info.AdFormat}}};
    });
}

void TrackingRevenueConnector::OnKoviAdsRevenuePaidEvent(const AdsRevenueInfo& info, const std::string& adFormat,
                                                         const std::string& placement) {
    if (info.ValueMicros < 0) return;
    FanOut("kovi", [&] {
        // The ad unit comes from the notice, not from AdmobKeyProvider. With the placement "shop",
        // Firebase gets "KoviNative_shop" while Adjust gets the bare "shop".
        return Notice{
            .network = admob,
            .dollars = ToDollars(static_cast<double>(info.ValueMicros), RevenueSource::Admob),
            .source = "admob",
            .format = adFormat,
            .unit = info.AdUnitId,
            .placement = placement,
            .adParameters = {
                {"ad_format", adFormat}, {"ad_placement", "KoviNative_" + placement}, {"ad_unit_name", info.AdUnitId}}};
    });
}

void TrackingRevenueConnector::TrackCustomIaaEvents(double dollars) {
    // An empty token means the event is off, so nothing is sent for it. With a factor of 0.5, an
    // impression of 0.0025 dollars is reported as 0.00125.
    const auto send = [dollars](const EventSnapshot& event, float factor) {
        if (!event.Token.empty())
            Services::Get().adjust.TrackEvent({.token = event.Token, .revenue = factor * dollars});
    };
    const AdjustSnapshot& adjust = GameConfiguration::Current().Adjust;
    send(adjust.IaaRevenue, RemoteConfig::adjust_iaa_revenue_multiplier);
    send(adjust.IaaRevenue2, RemoteConfig::adjust_iaa_revenue2_multiplier);
}

bool TrackingRevenueConnector::IsValidRevenue(double revenue) {
    return std::isfinite(revenue) && revenue >= 0;
}

double TrackingRevenueConnector::ToDollars(double revenue, RevenueSource source) {
    if (!IsValidRevenue(revenue)) return 0;
    return source == RevenueSource::Admob ? revenue / 1'000'000 : revenue;
}

void TrackingRevenueConnector::ReportAdRevenueToAppsFlyer(const AttributedAdRevenue& revenue) {
    Services::Get().appsFlyer.LogAdRevenue(revenue);
}

void TrackingRevenueConnector::ReportPurchaseToAppsFlyer(const std::string& productId, double price,
                                                         const std::string& currency) {
    // The price goes out as text, 4.99 as "4.99", with its currency beside it and no conversion to
    // dollars.
    Services::Get().appsFlyer.SendEvent(
        "af_purchase",
        {{"af_content_id", productId}, {"af_revenue", fmt::format("{}", price)}, {"af_currency", currency}});
}

}  // namespace gabblo
