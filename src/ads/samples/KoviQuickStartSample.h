#pragma once

#include "ads/samples/SamplePanel.h"
#include "base/Event.h"
#include "core/config/AdmobKeyProvider.h"
#include "engine/ui/Label.h"

namespace gabblo {

/// Shows the way from consent to an ad of each format. Until it is initialised, and without the format's id, a show or
/// a load does nothing. The SDK's callbacks are brought to the main thread before they touch it.
class KoviQuickStartSample : public Component {
public:
    struct PlatformIds {
        std::string banner_ads, inter_in_game, reward_ads, reward_inter, ao_resume;
        std::string nativeFull, nativeBanner, nativeCollapse1, nativeCollapse2, nativeInScene, nativeIcon;
    };

    static constexpr char NativeBannerPlacement[] = "quickstart_native_banner";
    static constexpr char NativeIconPlacement[] = "quickstart_native_icon";
    static constexpr char NativeFullPlacement[] = "quickstart_native_full";
    static constexpr const char* NativeVideoTestId = AdmobTestKeys::nativeFullID;

    PlatformIds android;
    int nativeFullStyle = 0;
    NativeBannerSize nativeBannerSize = NativeBannerSize::Small;
    bool nativeIconRefresh = false;
    bool isDebug = false;
    Handle<Label> statusText;  ///< optional; shows the latest log line that starts with "[Kovi"

    SampleButtons Buttons();

    void RequestConsentAndInitialize();

    void ShowBanner();
    void ShowInterstitial();
    void ShowReward();
    void ShowRewardInterstitial();

    void ShowNativeBanner();
    void ShowNativeFull();
    void PreloadNativeFull();
    void ShowLoadedNativeFull();
    void ShowNativeCollapse1();
    void ShowNativeCollapse2();
    void ShowNativeInScene();
    void PreloadNativeIcon();
    void ShowNativeIcon();
    void ShowLoadedNativeIcon();

    void ShowNativeVideoFull();
    void ShowNativeVideoBanner();
    void ShowNativeVideoIcon();

    void HideNativeIcon();
    void HideAllAds();
    void SetPurchased(bool purchased);

    void NextNativeFullStyle();
    void NextNativeBannerSize();
    void ToggleNativeIconRefresh();

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override { logLines.Reset(); }
    void OnApplicationPause(bool paused) override;

private:
    void ShowConsentForm();
    void InitializeAfterConsent();
    void InitializeSdk();
    void PreloadNativeBanner();
    gabblo::NativeBannerPlacement ConfigureBanner(const std::string& placementId) const;
    bool CanUse(const std::string& adUnitId) const;

    PendingStatus pendingStatus;
    Subscription logLines;
    bool initializing = false;
    bool initialized = false;
    bool nativeBannerReady = false;
    bool wasPaused = false;
};

}  // namespace gabblo
