#pragma once

#include <filesystem>

#include "desktop/standins/ads/AdmobStandIn.h"
#include "desktop/standins/ads/JavaStandIn.h"
#include "desktop/standins/ads/MaxStandIn.h"
#include "desktop/standins/ads/NativeSdkMethods.h"
#include "desktop/standins/services/AnalyticsStandIn.h"
#include "desktop/standins/services/AppEventStandIn.h"
#include "desktop/standins/services/AttributionStandIns.h"
#include "desktop/standins/services/ConsentStandIn.h"
#include "desktop/standins/services/RemoteConfigStandIn.h"
#include "desktop/standins/services/StoreStandIn.h"
#include "sdk/Services.h"

namespace gabblo {

/// Local stand-ins for all outside services, installed while this lives. Create it before the engine, so that it
/// outlives the game, and join the two once the engine exists:
///
///     StandIns standIns(clock, {.dataDirectory = folder, .serverUrl = url});
///     Engine engine(devices, folder);
///     standIns.AttachToEngine();
class StandIns {
public:
    struct Options {
        std::filesystem::path dataDirectory;  ///< their files go in its "services" folder
        std::string serverUrl;                ///< of remote configuration; empty serves that stand-in's script
        Pace pace = Pace::FreeRunning;
    };

    /// What the ad host's name should resolve to: reserved for documentation, never contacted, and not loopback, which
    /// would read as an ad blocker.
    static constexpr char adHostAddress[] = "203.0.113.7";

    StandIns(const Clock& clock, const Options& options);
    ~StandIns() { Stop(); }

    /// Has the engine call `Update` and `Stop`, and draws the test ads and the store's confirmation over the game.
    void AttachToEngine();

    /// Once per frame. Answers that are due on the main thread wait while the game does not run.
    void Update(bool gameRuns = true);

    /// Nothing calls back afterwards.
    void Stop();

    /// For every ad of all three sources.
    void SetAdScript(const AdScript& script);

private:
    const Clock& clock;
    double lastUpdate;
    WorkQueue mainThread;
    ServiceThread admobThread;
    ServiceThread maxThread;
    ServiceThread uiThread;
    ServiceThread nativeThread;
    ServiceThread backgroundThread;

public:
    AdScreen screen;
    AdmobStandIn admob{screen, admobThread};
    MaxStandIn max{screen, maxThread};
    NativeAdStandIn nativeAds{screen, nativeThread};
    JavaStandIn java;
    ConsentStandIn consent{backgroundThread};
    AppEventStandIn appEvents{mainThread};
    StoreStandIn store;
    RemoteConfigStandIn remoteConfig;
    AnalyticsStandIn analytics;
    AdjustStandIn adjust;
    AppsFlyerStandIn appsFlyer;

private:
    std::array<ServiceThread*, 5> Threads() {
        return {&admobThread, &maxThread, &uiThread, &nativeThread, &backgroundThread};
    }

    NativeSdkMethods nativeMethods{nativeAds};
    ServicesInstallation installation{
        {admob, max, consent, appEvents, java, store, remoteConfig, analytics, adjust, appsFlyer}};
};

}  // namespace gabblo
