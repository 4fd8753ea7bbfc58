#pragma once

#include "desktop/standins/ads/AdNetworkStandIn.h"
#include "sdk/AdmobSdk.h"

namespace gabblo {

/// Adds to the calls "extras key=value ..." for a view's request that has any.
class AdmobStandIn final : public AdmobSdk, public AdNetworkStandIn {
public:
    AdmobStandIn(AdScreen& screen, ServiceThread& thread) : AdNetworkStandIn(AdSource::Admob, screen, thread) {}

    void Initialize(Action onComplete) override { SimulateStartUp(std::move(onComplete)); }
    void Load(AdFormat format, const std::string& adUnitId, LoadCallback onLoaded) override;
    std::shared_ptr<AdmobBannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                      AdPosition position) override;
    int SafeAreaWidth() const override { return screen.widthDp; }
    float DeviceScale() const override { return screen.density; }

    /// The player left the application or came back to it.
    void NotifyAppState(AppState state);

private:
    class FullscreenAd;
    class BannerView;

    AdValue ValueOf(AdKind kind) const;
};

}  // namespace gabblo
