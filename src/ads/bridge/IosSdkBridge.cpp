/*
 * Keeps callbacks in two maps under integer handles and runs them when an event is reported for a
 * handle. Operations that end without an ad register their listener and report "failed", "hasAds"
 * or "closed" themselves, so they follow the same path and removal rules as a plug-in's reports.
 * One mutex guards both maps and the handle counter, and is released before a callback runs.
 */
#include "ads/bridge/IosSdkBridge.h"

#include <map>
#include <mutex>
#include <optional>
#include <type_traits>

#include "base/Log.h"

namespace gabblo {
namespace {

// Changing either entry point's signature without its declared callback shape stops the build
// here.
static_assert(std::is_same_v<decltype(&IosSdkBridge::OnVoidCallback), IosSdkBridge::KoviAdsVoidCallback>);
static_assert(std::is_same_v<decltype(&IosSdkBridge::OnNativeCallback), IosSdkBridge::KoviAdsNativeCallback>);

struct NativeCallbackSet : NativeAdsListener {
    bool keepAfterFailure = false;
};

// Callbacks run outside the lock, so that they may register others.
std::mutex mutex;
// Guarded by `mutex` and shared by both maps, so no two registrations get the same number.
// Starting at 1 leaves 0 to mean no callback.
int nextHandle = 1;
std::map<int, Action> voidCallbacks;
std::map<int, NativeCallbackSet> nativeCallbacks;

// Returns a copy, so the callbacks can run without the lock and even if the entry is erased
// meanwhile.
std::optional<NativeCallbackSet> FindSet(int handle) {
    const std::lock_guard lock(mutex);
    const auto found = nativeCallbacks.find(handle);
    return found == nativeCallbacks.end() ? std::nullopt : std::optional(found->second);
}

void InvokeNative(int handle, std::string_view event, const AdsRevenueInfo& values = {}) {
    const std::optional<NativeCallbackSet> set = FindSet(handle);
    if (!set) return;
    if (event == "loaded") Invoke(set->onAdLoaded);
    if (event == "clicked") Invoke(set->onAdClicked);
    if (event == "impression") Invoke(set->onAdImpression);
    if (event == "opened") Invoke(set->onAdOpened);
    if (event == "showing") Invoke(set->onAdShowing, static_cast<std::int32_t>(values.ValueMicros));
    if (event == "hasAds") Invoke(set->onHasAds, values.ValueMicros != 0);
    if (event == "revenue") Invoke(set->onAdsRevenue, values);
    if (event == "failed") Invoke(set->onAdFailedToLoad);
    if (event == "closed") Invoke(set->onAdClosed);

    // Removal follows the callback. With `keepAfterFailure` false, a "failed" for handle 5 runs
    // `onAdFailedToLoad` and drops the set, so a second one finds nothing. With it true, the set
    // stays until "closed".
    if (event == "closed" || (event == "failed" && !set->keepAfterFailure)) {
        const std::lock_guard lock(mutex);
        nativeCallbacks.erase(handle);
    }
}

// Building a `std::string` from a null pointer is undefined, so null is replaced first.
std::string OrEmpty(const char* text) {
    return text ? text : "";
}

}  // namespace

IosSdkBridge& IosSdkBridge::Instance() {
    static IosSdkBridge instance;
    return instance;
}

int IosSdkBridge::RegisterVoidCallback(Action callback) {
    if (!callback) return 0;
    const std::lock_guard lock(mutex);
    voidCallbacks[nextHandle] = std::move(callback);
    return nextHandle++;
}

int IosSdkBridge::RegisterNativeCallbacks(Listener listener, bool keepAfterFailure) {
    const std::lock_guard lock(mutex);
    nativeCallbacks[nextHandle] = {std::move(listener), keepAfterFailure};
    return nextHandle++;
}

void IosSdkBridge::OnVoidCallback(int handle) {
    std::unique_lock lock(mutex);
    // Taking the entry out under the lock makes the callback run at most once, even if two threads
    // report the same handle. An unknown handle gives an empty node.
    const auto taken = voidCallbacks.extract(handle);
    lock.unlock();
    if (taken) taken.mapped()();
}

void IosSdkBridge::OnNativeCallback(int handle, const char* eventName, const char* adPlatform, const char* adFormat,
                                    const char* adUnitId, std::int64_t valueMicros, const char* currencyCode) {
    InvokeNative(handle, OrEmpty(eventName),
                 {OrEmpty(adPlatform), OrEmpty(adFormat), OrEmpty(adUnitId), valueMicros, OrEmpty(currencyCode)});
}

void IosSdkBridge::Init(const NativeSdkSettings&) {
    Log::Warning("[IosSdkBridge] Only available on iOS device builds.");
}

void IosSdkBridge::LoadNativeCollapseStyle2(const Ids&, const Ids&, Listener listener, const std::string&) {
    // Each of the two id lists fails separately, so `onAdFailedToLoad` runs twice. The second set
    // carries only the loading, failure and revenue callbacks.
    Fail(listener);
    Fail({.onAdLoaded = listener.onAdLoaded,
          .onAdFailedToLoad = listener.onAdFailedToLoad,
          .onAdsRevenue = listener.onAdsRevenue});
}

void IosSdkBridge::ShowLoadedNativeIcon(const NativeIconPlacement& at, Listener listener) {
    // Comes first, so an icon without a size raises before anything is registered.
    at.CheckSize();
    Close(listener);
}

void IosSdkBridge::Fail(const Listener& listener, bool keepAfterFailure) {
    InvokeNative(RegisterNativeCallbacks(listener, keepAfterFailure), "failed");
}

void IosSdkBridge::Close(const Listener& listener) {
    InvokeNative(RegisterNativeCallbacks(listener), "closed");
}

void IosSdkBridge::CloseWithoutAds(const Listener& listener) {
    const int handle = RegisterNativeCallbacks(listener, true);
    // Must precede "closed", which removes the set and would leave `onHasAds` unheard.
    InvokeNative(handle, "hasAds");
    InvokeNative(handle, "closed");
}

}  // namespace gabblo
