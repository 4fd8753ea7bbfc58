#pragma once

namespace gabblo {

class AdjustService;
class AdmobSdk;
class AnalyticsService;
class AppEventSdk;
class AppsFlyerService;
class ConsentSdk;
class JavaBridge;
class MaxSdk;
class RemoteConfigService;
class StoreService;

/// Where the game finds the outside services: `Services::Get().analytics.LogEvent(...)`. The platform owns them.
struct Services {
    AdmobSdk& admob;
    MaxSdk& max;
    ConsentSdk& consent;
    AppEventSdk& appEvents;
    JavaBridge& java;
    StoreService& store;
    RemoteConfigService& remoteConfig;
    AnalyticsService& analytics;
    AdjustService& adjust;
    AppsFlyerService& appsFlyer;

    /// Callable from any thread. Raises `std::logic_error` while none are installed.
    static const Services& Get();
};

/// Makes `services` the ones that the game finds for as long as it lives, and then puts the earlier ones back.
class ServicesInstallation {
public:
    explicit ServicesInstallation(const Services& services);
    ServicesInstallation(const ServicesInstallation&) = delete;
    ~ServicesInstallation();

private:
    Services services;
    const Services* previous;
};

}  // namespace gabblo
