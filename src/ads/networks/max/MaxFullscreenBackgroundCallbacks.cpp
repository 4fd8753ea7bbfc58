/*
 * Receives each raw MAX event as text, raises an event of its own if the text names one of four
 * full-screen moments, then hands the text back to the SDK. The order lets background listeners
 * hear of a moment before its ordinary event is dispatched.
 */
#include "ads/networks/max/MaxFullscreenBackgroundCallbacks.h"

#include "base/Json.h"
#include "base/Log.h"
#include "sdk/Services.h"

namespace gabblo {

void MaxFullscreenBackgroundCallbacks::EnsureInstalled() {
    Services::Get().max.SetBackgroundReceiver(HandleRawEvent);
}

void MaxFullscreenBackgroundCallbacks::HandleRawEvent(const std::string& propsStr) {
    // Each step has its own try block, so that an exception thrown by a listener does not keep the
    // text from being forwarded.
    try {
        InvokeFullscreenEventIfNeeded(propsStr);
    } catch (const std::exception& error) {
        Log::Warning("[MaxFullscreenBackgroundCallbacks] Raw callback failed: {}", error.what());
    }

    // The SDK raises its ordinary events only for the texts that are handed back to it.
    try {
        Services::Get().max.DispatchEvent(propsStr);
    } catch (const std::exception& error) {
        Log::Error("[MaxFullscreenBackgroundCallbacks] MAX callback forward failed: {}", error.what());
    }
}

void MaxFullscreenBackgroundCallbacks::InvokeFullscreenEventIfNeeded(const std::string& propsStr) {
    // The names differ slightly from those of the events beside them, "RewardedAd" against
    // "Rewarded", so each pair is spelled out.
    static constexpr std::pair<std::string_view, MaxAdEvents::AdEvent*> events[] = {
        {"OnInterstitialDisplayedEvent", &OnInterstitialDisplayedEvent},
        {"OnInterstitialHiddenEvent", &OnInterstitialHiddenEvent},
        {"OnRewardedAdDisplayedEvent", &OnRewardedDisplayedEvent},
        {"OnRewardedAdHiddenEvent", &OnRewardedHiddenEvent}};

    const Json props = ParseJson(propsStr).value_or(Json());
    const std::string name = TextMember(props, "name");
    for (const auto& [eventName, event] : events) {
        // Checking for listeners first spares building the ad info when nobody waits for it.
        if (name == eventName && event->HasListeners())
            event->Raise(TextMember(props, "adUnitId"), MaxAdInfo::FromEvent(props));
    }
}

}  // namespace gabblo
