/*
 * Walks through a first integration: consent, initialization, then a button for each ad format.
 * Consent leads by callbacks to the form, to AdMob's start and at last to InitializeSdk, which
 * sets the initialized flag. The show and preload methods test that flag, mostly through CanUse,
 * which also wants an ad unit id. The native banner alone tracks whether its preload succeeded;
 * the other preloaded formats just ask the SDK to show what it has. Log lines are collected by a
 * listener and put on screen in OnUpdate.
 */
#include "ads/samples/KoviQuickStartSample.h"

#include "ads/networks/OnMainThread.h"
#include "base/BoolText.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/LogListener.h"
#include "base/Text.h"
#include "sdk/AdmobSdk.h"
#include "sdk/ConsentSdk.h"
#include "sdk/Services.h"

namespace gabblo {
namespace {

using Samples::Sdk;

constexpr int closeCountdownSeconds = 5;
// The one style for which the video demo passes a second unit id.
constexpr int twoVideoStyle = 5;
constexpr int iconDp = 120;
constexpr int videoIconDp = 160;

void LogRevenue(const AdsRevenueInfo& paid) {
    Log::Info("[KoviQuickStart] Paid {} {} rawValue={} currency={}", paid.AdFormat, paid.AdUnitId, paid.ValueMicros,
              paid.CurrencyCode);
}

NativeAdsListener Revenue() {
    return {.onAdsRevenue = LogRevenue};
}

// The action keeps the pointer and not the text, so the text must outlive it; string literals do.
Action Say(const char* text, Log::Level level = Log::Level::Info) {
    return [=] { Log::Write(level, fmt::format("[KoviQuickStart] {}", text)); };
}

void GrantReward() {
    Log::Info("[KoviQuickStart] Grant reward here.");
}

std::string AllAdsIds(const KoviQuickStartSample::PlatformIds& ids) {
    // Doubled braces print as single ones in fmt. DumpJson writes each id as a JSON value, so the
    // format text has no quotes around the placeholders.
    return fmt::format(R"({{"banner_ads":{},"inter_in_game":{},"reward_ads":{},"reward_inter":{},"ao_resume":{}}})",
                       DumpJson(ids.banner_ads), DumpJson(ids.inter_in_game), DumpJson(ids.reward_ads),
                       DumpJson(ids.reward_inter), DumpJson(ids.ao_resume));
}

NativeIconPlacement NewIcon(int sizeDp, std::string placementId, bool isReload) {
    // The reload time is filled in even when isReload is false.
    return {.sizeDp = sizeDp,
            .placementId = std::move(placementId),
            .isReload = isReload,
            .timeToReload = DefaultIconReloadMs};
}

}  // namespace

SampleButtons KoviQuickStartSample::Buttons() {
    return {
        {"Start here",
         {{"RequestConsentAndInitialize", "Initialize", [this] { RequestConsentAndInitialize(); }},
          {"HideAllAds", "Hide all", [this] { HideAllAds(); }},
          {"HideNativeIcon", "Hide icon", [this] { HideNativeIcon(); }},
          {"SetPurchasedOn", "Purchased", [this] { SetPurchased(true); }},
          {"SetPurchasedOff", "Not purchased", [this] { SetPurchased(false); }}}},
        {"Settings",
         {{"NextNativeFullStyle", "Full style", [this] { NextNativeFullStyle(); }},
          {"NextNativeBannerSize", "Banner size", [this] { NextNativeBannerSize(); }},
          {"ToggleNativeIconRefresh", "Icon refresh", [this] { ToggleNativeIconRefresh(); }}}},
        {"Network",
         {{"ShowBanner", "Banner", [this] { ShowBanner(); }},
          {"ShowInterstitial", "Interstitial", [this] { ShowInterstitial(); }},
          {"ShowReward", "Rewarded", [this] { ShowReward(); }},
          {"ShowRewardInterstitial", "Reward inter", [this] { ShowRewardInterstitial(); }}}},
        {"Native",
         {{"ShowNativeBanner", "Banner", [this] { ShowNativeBanner(); }},
          {"ShowNativeInScene", "In scene", [this] { ShowNativeInScene(); }},
          {"ShowNativeCollapse1", "Collapse 1", [this] { ShowNativeCollapse1(); }},
          {"ShowNativeCollapse2", "Collapse 2", [this] { ShowNativeCollapse2(); }},
          {"ShowNativeFull", "Full screen", [this] { ShowNativeFull(); }},
          {"ShowNativeIcon", "Icon", [this] { ShowNativeIcon(); }}}},
        {"Preloaded",
         {{"PreloadNativeFull", "Load full", [this] { PreloadNativeFull(); }},
          {"ShowLoadedNativeFull", "Show full", [this] { ShowLoadedNativeFull(); }},
          {"PreloadNativeIcon", "Load icon", [this] { PreloadNativeIcon(); }},
          {"ShowLoadedNativeIcon", "Show icon", [this] { ShowLoadedNativeIcon(); }}}},
        {"Video",
         {{"ShowNativeVideoFull", "Full screen", [this] { ShowNativeVideoFull(); }},
          {"ShowNativeVideoBanner", "Banner", [this] { ShowNativeVideoBanner(); }},
          {"ShowNativeVideoIcon", "Icon", [this] { ShowNativeVideoIcon(); }}}},
    };
}

void KoviQuickStartSample::OnEnable() {
    // The listener only stores the line, through its own copy of pendingStatus, and leaves the
    // text widget to OnUpdate. The prefix is left open on purpose of matching: both
    // [KoviQuickStart] and [KoviTier] lines pass.
    logLines = Log::Listen([status = pendingStatus](std::string_view line) {
        if (line.starts_with("[Kovi")) status.Set(std::string(line));
    });
}

void KoviQuickStartSample::OnUpdate() {
    // Without a widget the pending line is not taken.
    if (!statusText) return;
    if (const std::optional<std::string> line = pendingStatus.Take()) statusText->text = *line;
}

void KoviQuickStartSample::OnApplicationPause(bool paused) {
    // The exchange stores the new state on each call and yields the old one. Paused then not
    // paused is a resume; two calls in a row with false are not.
    const bool resumed = std::exchange(wasPaused, paused) && !paused;
    if (resumed && CanUse(android.ao_resume)) Sdk().OnAppForeground();
}

void KoviQuickStartSample::RequestConsentAndInitialize() {
    const auto updated = [this](const std::optional<std::string>& error) {
        // A failed update ends the chain here, before anything is initialized; calling
        // RequestConsentAndInitialize again starts it afresh.
        if (error) return Log::Warning("[KoviQuickStart] Consent: {}", *error);
        ShowConsentForm();
    };
    Services::Get().consent.Update({}, OnMainThread(*this, updated));
}

void KoviQuickStartSample::ShowConsentForm() {
    const auto dismissed = [this](const std::optional<std::string>& error) {
        // A form error is logged but does not decide the matter. What counts is whether ads may be
        // requested, which an earlier consent can already allow.
        if (error) Log::Warning("[KoviQuickStart] Consent form: {}", *error);
        if (Services::Get().consent.CanRequestAds()) InitializeAfterConsent();
    };
    Services::Get().consent.LoadAndShowFormIfRequired(OnMainThread(*this, dismissed));
}

void KoviQuickStartSample::InitializeAfterConsent() {
    // The flag is taken before the asynchronous start, so pressing the button again while it runs
    // does not start a second one.
    if (std::exchange(initializing, true)) return;
    Services::Get().admob.Initialize(OnMainThread(*this, [this] { InitializeSdk(); }));
}

void KoviQuickStartSample::InitializeSdk() {
    // The flag must be set before the loads below, because CanUse and PreloadNativeBanner depend
    // on it; set at the end, it would make them all skip.
    if (std::exchange(initialized, true)) return;
    Samples::InitSdk(AllAdsIds(android), closeCountdownSeconds, isDebug);
    // Each format is prepared only if it has an id, so a blank one switches off its load here and
    // its button later.
    if (CanUse(android.ao_resume)) Sdk().InitAppOpen(android.ao_resume);
    if (CanUse(android.inter_in_game)) Sdk().LoadInterstitialAd();
    if (CanUse(android.reward_ads)) Sdk().LoadRewardAd();
    if (CanUse(android.reward_inter)) Sdk().LoadRewardInterstitialAd();
    PreloadNativeBanner();
    Log::Info("[KoviQuickStart] Initialized. Choose a native demo button.");
}

bool KoviQuickStartSample::CanUse(const std::string& adUnitId) const {
    // An id of spaces alone counts as none.
    return initialized && !Text::IsBlank(adUnitId);
}

void KoviQuickStartSample::ShowBanner() {
    if (CanUse(android.banner_ads)) Sdk().ShowBanner();
}

void KoviQuickStartSample::ShowInterstitial() {
    // The callback asks for another interstitial, to have one for the next press.
    if (CanUse(android.inter_in_game)) Sdk().LoadAndShowInterstitial([] { Sdk().LoadInterstitialAd(); });
}

void KoviQuickStartSample::ShowReward() {
    if (!CanUse(android.reward_ads)) return;
    // The reward is granted from the unlock callback alone; a failed load is just logged.
    Sdk().LoadAndShowRewardAd(
        {.onUnlock = GrantReward, .onLoadFail = Say("Reward ad failed to load.", Log::Level::Warning)});
}

void KoviQuickStartSample::ShowRewardInterstitial() {
    if (CanUse(android.reward_inter)) Sdk().LoadAndShowRewardInterstitialAd(GrantReward);
}

void KoviQuickStartSample::PreloadNativeBanner() {
    if (!CanUse(android.nativeBanner)) return;
    // Cleared before the load starts, so a show in the meantime loads its own ad instead of
    // counting on one that has not arrived. The flag is then changed on the main thread, where the
    // load reports are brought.
    nativeBannerReady = false;
    const NativeAdsListener listener{.onAdLoaded = OnMainThread(*this, [this] { nativeBannerReady = true; }),
                                     .onAdFailedToLoad = OnMainThread(*this, [this] { nativeBannerReady = false; }),
                                     .onAdsRevenue = LogRevenue};
    // ShowNativeBanner must use this same placement to find the loaded ad.
    Sdk().LoadNativeBanner({android.nativeBanner}, listener, NativeBannerPlacement);
}

NativeBannerPlacement KoviQuickStartSample::ConfigureBanner(const std::string& placementId) const {
    // Besides building the placement this changes the SDK's settings for it, so it has to run
    // before the show. Size and height both come from nativeBannerSize and therefore agree.
    Sdk().ConfigureNativeBanner({.placementId = placementId, .size = nativeBannerSize});
    return {.height = Samples::BannerHeight(nativeBannerSize), .placementId = placementId};
}

void KoviQuickStartSample::ShowNativeBanner() {
    if (!CanUse(android.nativeBanner)) return;
    const auto at = ConfigureBanner(NativeBannerPlacement);
    // Whether the banner closes or fails, the next one is loaded, so a show normally finds an ad
    // waiting.
    const Action preload = OnMainThread(*this, [this] { PreloadNativeBanner(); });
    NativeAdsListener listener{.onAdClosed = preload, .onAdFailedToLoad = preload};
    // Spends the flag: one successful load allows one show of a loaded banner, and the next press
    // loads directly unless a new preload has reported by then.
    if (std::exchange(nativeBannerReady, false)) return Sdk().ShowLoadedNativeBanner(at, listener);
    // Added only for the direct show, since the preloaded banner was given LogRevenue with its
    // load.
    listener.onAdsRevenue = LogRevenue;
    Sdk().ShowNativeBanner(android.nativeBanner, at, listener);
}

void KoviQuickStartSample::ShowNativeFull() {
    if (!CanUse(android.nativeFull)) return;
    // The style goes in twice: once to choose the units and once to tell the SDK how to show them.
    Sdk().ShowNativeFullStandalone(Samples::FullUnits(android.nativeFull, nativeFullStyle), nativeFullStyle, Revenue());
}

void KoviQuickStartSample::PreloadNativeFull() {
    if (!CanUse(android.nativeFull)) return;
    // A finished load is only logged, not remembered, so ShowLoadedNativeFull makes its call
    // whether or not an ad has arrived. The two share the placement, which links the load to the
    // show.
    Sdk().LoadNativeFull({android.nativeFull}, {.onAdLoaded = Say("Full loaded."), .onAdsRevenue = LogRevenue},
                         NativeFullPlacement);
}

void KoviQuickStartSample::ShowLoadedNativeFull() {
    if (!CanUse(android.nativeFull)) return;
    Sdk().ShowLoadedNativeFullStandalone({.style = nativeFullStyle, .placementId = NativeFullPlacement}, Revenue());
}

void KoviQuickStartSample::ShowNativeCollapse1() {
    const std::string& id = android.nativeCollapse1;
    if (CanUse(id)) Sdk().ShowNativeCollapseStyle1(id, {.placementId = "quickstart_collapse_1"}, Revenue());
}

void KoviQuickStartSample::ShowNativeCollapse2() {
    const std::string& id = android.nativeCollapse2;
    // Style 2 takes two ids; the demo has one and uses it for both.
    if (CanUse(id)) Sdk().ShowNativeCollapseStyle2(id, id, {.placementId = "quickstart_collapse_2"}, Revenue());
}

void KoviQuickStartSample::ShowNativeInScene() {
    const std::string& id = android.nativeInScene;
    if (CanUse(id)) Sdk().ShowNativeAd(id, {.placementId = "quickstart_native_in_scene"}, Revenue());
}

void KoviQuickStartSample::PreloadNativeIcon() {
    if (!CanUse(android.nativeIcon)) return;
    // The refresh setting is read at the time of the call, so toggling it affects the next load or
    // show and not this one.
    Sdk().LoadNativeIcon({android.nativeIcon}, {.placementId = NativeIconPlacement, .isReload = nativeIconRefresh},
                         {.onAdLoaded = Say("Icon loaded."),
                          .onAdFailedToLoad = Say("Icon load failed.", Log::Level::Warning),
                          .onAdsRevenue = LogRevenue});
}

void KoviQuickStartSample::ShowNativeIcon() {
    const std::string& id = android.nativeIcon;
    if (CanUse(id)) Sdk().ShowNativeIcon(id, NewIcon(iconDp, NativeIconPlacement, nativeIconRefresh), Revenue());
}

void KoviQuickStartSample::ShowLoadedNativeIcon() {
    if (!CanUse(android.nativeIcon)) return;
    Sdk().ShowLoadedNativeIcon({.sizeDp = iconDp, .placementId = NativeIconPlacement, .timeToReload = 0}, Revenue());
}

void KoviQuickStartSample::ShowNativeVideoFull() {
    // The video demos use a fixed test id, so only the initialization needs testing.
    if (!initialized) return;
    // Style 5 gets the test id for both units, while style 4, for example, gets it for the first
    // only.
    const NativeFullUnits units{NativeVideoTestId, nativeFullStyle == twoVideoStyle ? NativeVideoTestId : ""};
    Sdk().ShowNativeFullStandalone(units, nativeFullStyle, Revenue());
}

void KoviQuickStartSample::ShowNativeVideoBanner() {
    if (initialized) Sdk().ShowNativeBanner(NativeVideoTestId, ConfigureBanner("quickstart_video_banner"), Revenue());
}

void KoviQuickStartSample::ShowNativeVideoIcon() {
    if (!initialized) return;
    // Refreshing is off here, whatever ToggleNativeIconRefresh has set.
    Sdk().ShowNativeIcon(NativeVideoTestId, NewIcon(videoIconDp, "quickstart_video_icon", false), Revenue());
}

void KoviQuickStartSample::HideNativeIcon() {
    Sdk().HideNativeIcon(NativeIconPlacement);
}

void KoviQuickStartSample::HideAllAds() {
    // Hiding and the purchase setting go to the SDK without testing the initialized flag, unlike
    // the shows.
    Sdk().HideAllAds();
}

void KoviQuickStartSample::SetPurchased(bool purchased) {
    Sdk().SetPurchased(purchased);
}

void KoviQuickStartSample::NextNativeFullStyle() {
    // Changes only the stored style, which the next full-screen show reads.
    nativeFullStyle = Samples::NextFullStyle(nativeFullStyle);
    Log::Info("[KoviQuickStart] Full style={}", nativeFullStyle);
}

void KoviQuickStartSample::NextNativeBannerSize() {
    // Takes effect when the next banner show passes through ConfigureBanner.
    nativeBannerSize = Samples::NextBannerSize(nativeBannerSize);
    Log::Info("[KoviQuickStart] Banner size={}", Samples::NameOf(nativeBannerSize));
}

void KoviQuickStartSample::ToggleNativeIconRefresh() {
    nativeIconRefresh = !nativeIconRefresh;
    Log::Info("[KoviQuickStart] Icon refresh={}", BoolText(nativeIconRefresh));
}

}  // namespace gabblo
