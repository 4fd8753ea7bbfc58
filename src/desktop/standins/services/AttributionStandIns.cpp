/*
 * Stands in for two attribution SDKs by writing what they are told to a journal as JSON.
 * `AdjustStandIn` also keeps typed copies of its events and revenues, and answers purchase checks
 * after a short delay.
 */
#include "desktop/standins/services/AttributionStandIns.h"

#include "base/Json.h"
#include "desktop/standins/threads/ServiceThread.h"

namespace gabblo {
namespace {

constexpr double verificationSeconds = 0.2;

Json ToJson(const AttributionParameters& parameters) {
    Json values = Json::object();
    for (const auto& [name, value] : parameters) values[name] = value;
    return values;
}

// Both SDKs use this form, so their journals describe ad revenue alike.
Json ToJson(const AttributedAdRevenue& ad) {
    return {{"event", "ad_revenue"}, {"source", ad.source}, {"revenue", ad.revenue},    {"currency", ad.currency},
            {"network", ad.network}, {"unit", ad.unit},     {"placement", ad.placement}};
}

}  // namespace

void AdjustStandIn::TrackAdRevenue(const AttributedAdRevenue& revenue) {
    journal.Append(ToJson(revenue));
    adRevenues.Add(revenue);
}

void AdjustStandIn::TrackEvent(const AdjustEvent& event) {
    journal.Append({{"event", event.token},
                    {"revenue", event.revenue},
                    {"currency", event.currency},
                    {"productId", event.productId},
                    {"deduplicationId", event.deduplicationId},
                    {"callbackParameters", ToJson(event.callbackParameters)},
                    {"partnerParameters", ToJson(event.partnerParameters)}});
    events.Add(event);
}

void AdjustStandIn::VerifyAndTrackPlayStorePurchase(const AdjustEvent& event, VerificationCallback onVerified) {
    // Tracked at once, before the answer and independent of it, so the event is recorded just as
    // by `TrackEvent`.
    TrackEvent(event);
    // Each check succeeds. The callback is moved into the task, as it has to outlive this call.
    thread.Post(verificationSeconds, [onVerified = std::move(onVerified)] {
        Invoke(onVerified, AdjustVerification{.status = "success", .code = 200, .message = "Test purchase"});
    });
}

void AppsFlyerStandIn::LogAdRevenue(const AttributedAdRevenue& revenue) {
    // Goes to the journal alone; no typed copy is kept here.
    journal.Append(ToJson(revenue));
}

void AppsFlyerStandIn::SendEvent(const std::string& name, const AttributionParameters& values) {
    journal.Append({{"event", name}, {"values", ToJson(values)}});
}

}  // namespace gabblo
