/*
 * Two recorders that stand in for attribution services. Settings passed to Start are kept in
 * memory, and each class owns a journal on the path its constructor takes. The first class also
 * keeps its revenues and events in lists, and holds a thread by reference, which must live as long
 * as it is used.
 */
#pragma once

#include "desktop/standins/Recorded.h"
#include "desktop/standins/services/Journal.h"
#include "sdk/AttributionServices.h"

// Keys and purchase tokens stay out of the journals.
namespace gabblo {

class ServiceThread;

class AdjustStandIn final : public AdjustService {
public:
    AdjustStandIn(std::filesystem::path file, ServiceThread& thread) : journal(std::move(file)), thread(thread) {}

    void Start(const AdjustSettings& settings) override { starts.Add(settings); }
    void TrackAdRevenue(const AttributedAdRevenue& revenue) override;
    void TrackEvent(const AdjustEvent& event) override;
    void VerifyAndTrackPlayStorePurchase(const AdjustEvent& event, VerificationCallback onVerified) override;

    Journal journal;
    Recorded<AdjustSettings> starts;
    Recorded<AttributedAdRevenue> adRevenues;
    Recorded<AdjustEvent> events;  ///< verified purchases too

private:
    // Not owned, unlike the journal: destroying this object neither stops the thread nor drops
    // work already posted to it.
    ServiceThread& thread;
};

class AppsFlyerStandIn final : public AppsFlyerService {
public:
    explicit AppsFlyerStandIn(std::filesystem::path file) : journal(std::move(file)) {}

    void Start(const AppsFlyerSettings& settings) override { starts.Add(settings); }
    void LogAdRevenue(const AttributedAdRevenue& revenue) override;
    void SendEvent(const std::string& name, const AttributionParameters& values) override;

    Journal journal;
    Recorded<AppsFlyerSettings> starts;
};

}  // namespace gabblo
