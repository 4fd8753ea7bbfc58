/*
 * Loads and shows one ad object at a time, with its differences taken from the Kind. A load result
 * reaches HandleLoadResult on the main thread, and Hold ties the new ad's events to the base
 * slot's handlers. RequestShow needs that held ad, and Release drops it.
 */
#include "ads/networks/admob/AdmobFullscreenSlot.h"

#include "base/Log.h"
#include "sdk/AppEventSdk.h"
#include "sdk/Services.h"

namespace gabblo {

Action AdmobFullscreenSlot::LoadRequest() {
    const auto onResult = OnMainThread(owner, std::bind_front(&AdmobFullscreenSlot::HandleLoadResult, this));
    // The ad unit id is read now and captured, so the returned action uses nothing of the slot
    // itself, only the Kind, and can run on another thread.
    return [&kind = kind, adUnitId = kind.adUnitId(), onResult] {
        Invoke(kind.logLoading);
        Services::Get().admob.Load(kind.format, adUnitId, onResult);
    };
}

void AdmobFullscreenSlot::HandleLoadResult(const std::shared_ptr<AdmobFullscreenAd>& loaded, const std::string& error) {
    // A result for a load that is no longer under way is dropped, ad included.
    if (!cycle.IsLoading()) return;
    if (!loaded) {
        Log::Error("{}{}", kind.failedLog, error);
        return cycle.Fail();
    }
    if (IsBlocked()) return cycle.Cancel();
    cycle.Succeed();
    if (!kind.loadedLog.empty()) Log::Info("{}{}", kind.loadedLog, loaded->ResponseInfo());
    Hold(loaded);
}

void AdmobFullscreenSlot::Hold(const std::shared_ptr<AdmobFullscreenAd>& loaded) {
    ad.emplace(owner, loaded, kind.adType);
    ad->On(&AdmobFullscreenAd::opened, [this] { HandleDisplayed(); });
    ad->On(&AdmobFullscreenAd::clicked, [this] { ReportClick(); });
    ad->On(&AdmobFullscreenAd::closed, CloseNotice());
    ad->On(&AdmobFullscreenAd::failedToShow, [this](const std::string&) { HandleFailedToShow(); });
}

Action AdmobFullscreenSlot::CloseNotice() {
    // An ad must be held when this is called. The action is bound to that ad, so a late one cannot
    // close an ad loaded after it.
    return ad->WhileHeld([this] {
        HandleHidden();
        HandleClosed();
    });
}

void AdmobFullscreenSlot::RequestShow(const FullscreenAdCallbacks& callbacks) {
    if (callbacks.onBackgroundDisplay || callbacks.onBackgroundHidden) {
        // The hooks have to be in place before Show, or the display could pass unheard. If they
        // cannot be attached, the ad is shown all the same.
        backgroundCallbacks = AdmobFullscreenBackgroundCallbacks::TryAttach(ad->Get(), callbacks.onBackgroundDisplay,
                                                                            callbacks.onBackgroundHidden);
        if (!backgroundCallbacks) Invoke(callbacks.onBackgroundHookFailed);
    }
    if (format != AdFormat::Rewarded) return ad->Get().Show({});
    // Not bound to the held ad, so a reward that reaches the main thread after Release still
    // counts.
    ad->Get().Show(OnMainThread(owner, [onRewardEarned = Once(callbacks.onComplete)](double amount) {
        Log::Info("Reward Earned: {}", amount);
        onRewardEarned();
    }));
}

void AdmobFullscreenSlot::Release() {
    backgroundCallbacks.reset();
    ad.reset();
}

void AdmobFullscreenSlot::ReportClick() const {
    if (kind.clickReport.empty()) return;
    Services::Get().appEvents.LogAppEvent("EVENT_NAME_AD_CLICK", {{"Ad Type", std::string(kind.clickReport)}});
}

}  // namespace gabblo
