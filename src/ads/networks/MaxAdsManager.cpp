/*
 * Starts the MAX SDK on request and runs its ad formats behind the common adapter. `InitMax` asks
 * for the SDK once; its answer reaches `HandleSdkInitialized` on the main thread, which sets up
 * the formats. `Show` wraps the caller's callbacks so that the flags for a showing ad follow the
 * show to its end.
 */
#include "ads/networks/MaxAdsManager.h"

#include "ads/AdsPolicy.h"
#include "ads/networks/max/MaxFullscreenBackgroundCallbacks.h"
#include "base/Log.h"
#include "core/events/EventDispatcher.h"
#include "engine/flow/Time.h"
#include "sdk/AppEventSdk.h"
#include "sdk/Services.h"

namespace gabblo {
namespace {

void InitCallback() {
    AppEventSdk& appEvents = Services::Get().appEvents;
    if (!appEvents.IsInitialized()) return Log::Info("Failed to Initialize the Facebook SDK");
    appEvents.ActivateApp();
    appEvents.SetAutoLogAppEventsEnabled(false);
    Log::Info("Initialize the Facebook SDK");
}

}  // namespace

void MaxAdsManager::OnStart() {
    if (!IsInstance()) return;
    removedAdsListener = EventDispatcher::AddListener<EventDefine::OnRemovedAds>([this] { HandleRemovedAds(); });
    StartAppEvents();
}

void MaxAdsManager::StartAppEvents() {
    AppEventSdk& appEvents = Services::Get().appEvents;
    if (appEvents.IsInitialized()) return appEvents.ActivateApp();
    // Game time stands still while the SDK reports the game as hidden, and the waits between
    // failed loads with it.
    appEvents.Initialize(Guard(InitCallback), Guard([](bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); }));
}

void MaxAdsManager::InitMax() {
    if (startup == Startup::NotRequested) RequestSdkStart();
}

void MaxAdsManager::RequestSdkStart() {
    startup = Startup::Starting;
    Log::Info("[AdLoad] MAX SDK init start.");
    MaxSdk& sdk = Services::Get().max;
    // Subscribed before `Initialize`, so that a quick answer is not missed.
    initializedListener = sdk.initialized.Subscribe(OnMainThread(*this, [this] { HandleSdkInitialized(); }));
    sdk.Initialize();
    MaxFullscreenBackgroundCallbacks::EnsureInstalled();
}

void MaxAdsManager::HandleSdkInitialized() {
    // A repeated report stops here; otherwise it would set up the formats again.
    if (std::exchange(startup, Startup::Started) == Startup::Started) return;
    initializedListener.Reset();
    Log::Info("[AdLoad] MAX SDK initialized.");
    interstitial.Start();
    rewarded.Start();
    banner.Start(bannerColor);
    mrec.Start();
    appOpen.Start();
}

void MaxAdsManager::RecoverAfterReconnect() {
    if (AdsPolicy::BlockPaidAds() || startup == Startup::NotRequested) return;
    // Only a start-up that never finished is asked for again: the formats are set up once, for good.
    if (!Services::Get().max.IsInitialized()) {
        if (startup == Startup::Starting) RequestSdkStart();
        return;
    }
    // The SDK may be up while its answer is still on the way to the main thread; the formats then
    // get their start from `HandleSdkInitialized`.
    if (startup != Startup::Started) return;
    for (MaxFullscreenSlot* slot : {&interstitial, &rewarded, &appOpen}) slot->Recover();
}

void MaxAdsManager::Show(MaxFullscreenSlot& slot, FullscreenAdCallbacks callbacks) {
    // Refused before the ad is marked as showing. Left to the slot, the refusal would run the
    // wrapped `onFail` and clear the mark while another slot's ad may still be on screen.
    if (!slot.IsReady()) return Invoke(callbacks.onFail);
    // Shared by `onComplete` and `onClosed`, so the first to come starts the tail. A rewarded ad
    // closed without its reward brings only `onClosed`.
    const Action closed = Once([this] { Run(CloseTail()); });
    callbacks.onComplete = Then(closed, callbacks.onComplete);
    callbacks.onClosed = Then(closed, callbacks.onClosed);
    callbacks.onFail = Then([this] { SetExternalFullscreenAdShowing(false); }, callbacks.onFail);
    SetExternalFullscreenAdShowing(true);
    slot.Show(std::move(callbacks));
}

// The two flags fall apart in time: `adsIsShowing` stays set for `closeTailSeconds` longer, so
// code that reads it still sees an ad just after the close.
Task<> MaxAdsManager::CloseTail() {
    isFullscreenAdShowing = false;
    co_await Seconds(closeTailSeconds);
    adsIsShowing = false;
}

void MaxAdsManager::ShowOpenAds() {
    // Before the SDK has started nobody listens for the answer to a load.
    if (startup != Startup::Started) return;
    appOpen.IsReady() ? appOpen.Show({}) : appOpen.Load();
}

void MaxAdsManager::ShowOpenAds(std::string adsID) {
    appOpen.UseAdUnit(std::move(adsID));
    ShowOpenAds();
}

void MaxAdsManager::ShowMRec(float x, float y, Action onLoaded, Action onFail) {
    mrec.Show(AdPoint{x, y}, std::move(onLoaded), std::move(onFail));
}

void MaxAdsManager::HandleRemovedAds() {
    banner.Hide();
    mrec.Destroy();
    SetExternalFullscreenAdShowing(false);
    // An interstitial on show still completes with the next frame, through the callbacks wrapped
    // in `Show`, and so runs the close tail as well.
    interstitial.Abandon();
}

}  // namespace gabblo
