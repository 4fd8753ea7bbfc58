/*
 * Turns ad impressions into analytics events. Each one is reported by itself, then its revenue
 * joins a running total in the preferences, which is reported and reset once it is large enough.
 * The total is read and written only in actions on the main thread, so it needs no lock.
 */
#include "core/analytics/RavizuRevenueTracker.h"

#include "core/MainThreadQueue.h"
#include "core/config/RemoteConfig.h"
#include "engine/platform/Prefs.h"
#include "sdk/AnalyticsService.h"
#include "sdk/Services.h"

namespace gabblo {
namespace {

void Send(const std::string& event, const RavizuRevenueTracker::Impression& impression) {
    std::vector<AnalyticsParameter> parameters;
    const auto addText = [&](const char* name, const std::string& text) {
        if (!text.empty()) parameters.push_back({name, text});
    };
    addText("ad_platform", impression.adPlatform);
    addText("ad_source", impression.adSource);
    addText("ad_format", impression.adFormat);
    addText("ad_unit_name", impression.adUnitName);
    // Sent even when it is 0, unlike the texts.
    parameters.push_back({"value", impression.revenue});
    addText("currency", impression.currency);
    addText("precisionType", impression.precisionType);
    Services::Get().analytics.LogEvent(event, parameters);
}

void Accumulate(RavizuRevenueTracker::Impression impression) {
    Send("Ad_Impression_Revenue", impression);

    float sum = Prefs::GetFloat(RavizuRevenueTracker::CacheKey) + static_cast<float>(impression.revenue);
    if (sum >= RavizuRevenueTracker::Threshold) {
        // The whole sum is sent, not just the threshold, and nothing carries over: 0.05 stored
        // plus 0.02 new sends about 0.07 and stores 0. Platform, unit and currency are those of
        // the impression that crossed the threshold.
        impression.revenue = std::exchange(sum, 0);
        // The precision described a single impression and not a sum; once empty, it is left out of
        // the report.
        impression.precisionType.clear();
        Send("Total_Ads_Revenue_0065", impression);
    }
    Prefs::SetFloat(RavizuRevenueTracker::CacheKey, sum);
    Prefs::Save();
}

}  // namespace

void RavizuRevenueTracker::Track(Impression impression) {
    if (!RemoteConfig::enable_ravizu_events) return;
    MainThreadQueue::RunOnMainThread([impression = std::move(impression)] {
        // The switch may have been turned off between the call and the frame in which this runs.
        if (RemoteConfig::enable_ravizu_events) Accumulate(impression);
    });
}

}  // namespace gabblo
