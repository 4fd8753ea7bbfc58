#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ads/native/NativeRequests.h"
#include "base/Action.h"
#include "core/Singleton.h"

namespace gabblo {

class CanvasScaler;
struct SceneLoad;

/// Where the network guard looks to tell "offline" from "ads are blocked".
struct NetworkProbeEndpoints {
    std::string InternetProbeUrl;  ///< answers 204
    std::string AdsProbeUrl;       ///< answers 200
    std::string AdsProbeHost;      ///< must resolve to an address that is neither loopback nor "any"
};

/// The game's only way to ads: two networks and the in-house native route. It holds no logic of its own, and hands each
/// job to a collaborator. Main thread only, completions included; every action may be empty.
class AdsManager : public ZELQ::Ads::SingletonDontDestroy<AdsManager> {
public:
    // The application connects these at start-up.
    static inline NetworkProbeEndpoints ProbeEndpoints;  ///< while empty, the network is not watched
    static inline std::function<bool()> HasOnlineRoomSession = [] { return false; };
    static inline std::function<bool()> HasOnlineMatch = [] { return false; };

    /// No paid ads, rewards without an ad, and test ids on the native route.
    bool isTest = false;

    /// Real time for which the curtain stays up before an interstitial or a stand-alone native ad.
    float relaxPopupSeconds = 2;

    /// Unscaled time of the start-up ad or of the last start of the interstitial cooldown.
    double LastFullscreenAdUnscaledTime = 0;

    AdsManager();
    ~AdsManager() override;

    // The game's flows. Each completes exactly once, perhaps within the call, whether an ad was shown, skipped or
    // failed. They leave the time scale and the audio to the caller.
    void ShowInterVocto(Action onComplete, bool allowNativeAfterInter);
    void ShowPlayButtonAds(Action onComplete);

    /// Mode 0: no ad; 1: the stand-alone native ad; 2: an interstitial; 3: an interstitial and then a native ad.
    void ShowTeaBreakAd(int mode, Action onComplete);

    /// One of the two runs: `onComplete` grants the reward, also without an ad where ads are switched off.
    void ShowRewardVocto(Action onComplete, Action onUnavailable = {});

    // Start-up and return to the foreground. These ads pause the game while they show.
    /// Once `load` (which may be null) is done, starts the remaining loads and shows the banner.
    void RunPostLoadingFlow(std::shared_ptr<const SceneLoad> load);
    void ShowStartupAd();
    void ShowAppOpen();
    void ShowResumeAd();
    void ShowResumeFallbackAppOpen();
    void EnableResumeAd();

    /// From now on a return to the foreground goes through `ShowResumeAdVocto`, which keeps ads out of online play.
    void InstallResumeAdGate();
    void ShowResumeAdVocto();
    static bool BlockResumeAd() { return HasOnlineRoomSession() || HasOnlineMatch(); }

    /// While true there is no resume ad and no scene-load interstitial.
    void SetPopupShowing(bool showing);

    // Plain interstitial and rewarded ads, which pause the game.
    void ShowInter(Action onComplete = {});
    void ShowInterWithPopup(Action onComplete = {}, bool ignoreCooldown = false);
    bool CanShowInterNow() const;
    bool HasInterstitialAd() const;
    void StartAllowCooldown();

    /// `onComplete` is the reward: it does not run when none was earned.
    void ShowReward(Action onComplete);

    bool CanShowPaidAds() const;
    bool IsAnyFullscreenAdShowing(bool ignoreMaxCloseTail = false) const;

    // One pause for all: any release ends it, whoever took it.
    void PauseForFullscreenAd(float resumeTimeScale);
    void PauseUntilFullscreenAdClosed(float timeScaleBefore);
    void ResumeAfterFullscreenAd(Action onDone = {});
    void ResumeFromFullscreenAd();

    void ShowBanner();
    void HideBanner();
    bool IsBannerShowing() const;

    /// Swaps the regular banner for the native one, until `RestoreBanner`.
    void ForceNativeBanner();
    void RestoreBanner();

    // The medium rectangle, in dp from the top left corner. Hiding it drops the actions of a pending show.
    bool CanShowMRec() const;
    void SetupMRec(float x, float y);
    void ShowMRec(float x, float y, Action onLoaded, Action onFailed);
    void ShowMRec(const Object& target, const CanvasScaler& scaler, Action onLoaded, Action onFailed);
    void HideMRec();

    // The native route. An answer of false means that the SDK was not asked, and that no action will run.
    void PreloadKoviStartupAds();
    void PreloadKoviNativeFullAloneAds();
    bool TryShowStandaloneKoviNativeFull(Action onComplete);

    /// Without a curtain, and with the game paused. No style means the configured one.
    bool ShowKoviNativeFullStandalone(std::optional<int> style, Action onAdClosed);
    bool IsAnyKoviFullscreenAdShowing() const;

    bool ShowKoviNativeBanner(const NativeBannerRequest& request = {});
    bool ShowKoviNativeCollapse1(const NativeCollapseRequest& request = {});
    bool ShowKoviNativeCollapse2(const NativeCollapseRequest& request = {});

    bool PreloadKoviNativeIconAds(const NativeIconPreload& request = {});
    bool ShowKoviNativeIcon(const NativeIconRequest& request);
    bool ShowLoadedKoviNativeIcon(NativeIconRequest request);
    void HideKoviNativeIcon();

    bool PreloadKoviNativeSlot(const NativeSlotPreload& request);
    bool ShowLoadedKoviNativeSlot(const NativeSlotRequest& request);
    void HideKoviNativeSlot(const std::string& placementId);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    struct Jobs;
    std::unique_ptr<Jobs> jobs;
};

}  // namespace gabblo
