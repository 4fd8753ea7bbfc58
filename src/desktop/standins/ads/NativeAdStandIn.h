#pragma once

#include <memory>

#include "desktop/standins/ads/AdNetworkStandIn.h"
#include "sdk/JavaBridge.h"

namespace gabblo {

class AdView;

/// What the in-house native-ad SDK does, apart from how Java asks for it. A load is answered once for each id. The
/// revenue of a preloaded ad goes to the listener of its load, any other to that of its show. Ads never refresh.
class NativeAdStandIn final : public AdNetworkStandIn {
public:
    /// One showing. Without an ad unit it takes the ad that was loaded for the placement.
    struct Request {
        AdKind kind = AdKind::Native;
        std::optional<std::string> adUnitId;
        std::string placementId;
        JavaRef listener;  ///< may be null
        AdFrame frame;
        std::optional<double> closableAfter;
    };

    /// The SDK's formats that are not native ones. Each callback may be null.
    struct NetworkAdRequest {
        AdKind kind = AdKind::Interstitial;
        JavaRef onRewarded;
        JavaRef onClosed;
        JavaRef onClosedEarly;
        JavaRef onFailed;
    };

    NativeAdStandIn(AdScreen& screen, ServiceThread& thread) : AdNetworkStandIn(AdSource::NativeSdk, screen, thread) {}

    void Load(AdKind kind, const std::vector<std::string>& adUnitIds, const std::string& placementId,
              const JavaRef& listener);
    void Show(const Request& request);
    void LoadAndShow(const NetworkAdRequest& request);

    /// Not when the game merely came back from under another ad, or there would be no end to them.
    void ShowAppOpen();

    void Hide(const std::string& placementId);
    void HideKind(AdKind kind);
    void HideAll();

    /// Starts the countdown to the close button of the latest full-screen native ad.
    void StartCountClose();

    bool IsShowing(AdKind kind) const;
    float Density() const { return screen.density; }

    std::atomic<bool> purchased = false;  ///< only rewarded ads show then
    std::atomic<int> countdownSeconds = 0;

private:
    struct Ad {
        std::string adUnitId;
        JavaRef listener;  ///< hears of its revenue
        int position = 0;
    };
    using Slot = std::pair<AdKind, std::string>;

    std::optional<Ad> TakeLoaded(const Slot& slot);
    void ShowFullscreen(const Request& request, const Ad& ad);
    void ShowView(const Request& request, const Ad& ad);
    void Refuse(const Request& request);
    void ReportImpression(const Request& request, const Ad& ad);
    void ReportRevenue(AdKind kind, const Ad& ad);

    std::atomic<int> fullscreenCard = 0;
    std::mutex mutex;  // guards the rest
    std::map<Slot, Ad> loaded;
    std::map<Slot, std::shared_ptr<AdView>> views;
};

}  // namespace gabblo
