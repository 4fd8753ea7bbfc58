/*
 * Forwards ad operations by method name to one Java SDK object, which `Init` stores in a
 * file-level handle. Direct operations run on the caller's thread, and those with a listener build
 * its Java proxy only once the handle yields the SDK. Posted ones wrap the listener on the
 * caller's thread, copy what they need into a function, and build the proxies when that function
 * runs on the UI thread. A direct call can therefore run before a posted one made earlier.
 * Argument lists are positional and often ordered differently from the C++ parameters, so their
 * order must match the Java methods.
 */
#include "ads/bridge/AndroidSdkBridge.h"

#include "ads/bridge/JavaProxies.h"
#include "ads/bridge/NativeSdkHandle.h"
#include "base/Log.h"
#include "sdk/Services.h"

namespace gabblo {
namespace {

// Shared by all operations, whichever instance they are called on, subclasses included. `Call`
// runs on the caller's thread, while `Post` and `PostWithActivity` hand the work to the UI thread.
NativeSdkHandle handle;

/// What a call's listener hears besides the seven callbacks that all have.
struct Extras {
    // Both start as false, so an operation has to ask for these callbacks by name.
    bool showing = false;
    bool hasAds = false;
};

// Each is made on the thread of the call that it is handed to.
JavaRef Proxy(NativeAdsListener listener, Extras extras = {}) {
    // The listener is this function's own copy, so clearing a callback leaves the caller's as it
    // was. A callback that the operation did not ask for stays silent even if the game has set it.
    if (!extras.showing) listener.onAdShowing = nullptr;
    if (!extras.hasAds) listener.onHasAds = nullptr;
    return Services::Get().java.MakeProxy(std::make_shared<NativeAdsListenerProxy>(std::move(listener)));
}

// For operations whose listener hears `onAdShowing` but not `onHasAds`.
JavaRef ShowingProxy(NativeAdsListener listener) {
    return Proxy(std::move(listener), {.showing = true});
}

// Turns a plain callback into a Java object. The shared pointer lets the proxy own the callback
// after the caller's frame is gone.
JavaRef Function(Action callback) {
    return Services::Get().java.MakeProxy(std::make_shared<VoidCallback>(std::move(callback)));
}

// Gives the class object through which static methods and fields are reached. A nested class needs
// its binary name, with `$` before the inner part, as in `android.R$id`.
JavaRef FindClass(std::string_view name) {
    return Services::Get().java.FindClass(name);
}

// For Java methods that return an object. `std::get` raises `std::bad_variant_access` when the
// result holds another kind of value, such as a boolean, so those methods must use `Call`
// directly.
JavaRef CallForObject(const JavaRef& object, std::string_view method, const JavaArguments& arguments = {}) {
    return std::get<JavaRef>(object->Call(method, arguments));
}

// The layout travels as a name and becomes its Java object here, through the class's static
// `valueOf`. Both lookups happen when the list is built, so for a posted call they run on the UI
// thread.
JavaArguments Arguments(const NativeAdPlacement& at, const JavaRef& listener) {
    const JavaRef layouts = FindClass("com.zelq.games.sdk.adsmanager.NativeAdsManager$NativeLayout");
    const JavaRef layout = CallForObject(layouts, "valueOf", {at.layoutName});
    return {layout, at.position, at.x, at.y, at.width, at.height, at.placementId, at.fakeCloseClick, listener};
}

JavaArguments Arguments(const NativeBannerPlacement& at, const JavaRef& listener) {
    return {at.position,     at.x,    at.y, at.width, at.height, at.placementId, at.fakeCloseClick, at.isReload,
            at.timeToReload, listener};
}

// The listener stands sixth here, ahead of the close delay, and not last as in the other placement
// lists.
JavaArguments Arguments(const NativeCollapsePlacement& at, const JavaRef& listener) {
    return {at.position,
            at.x,
            at.y,
            at.width,
            at.height,
            listener,
            at.delayShowCloseMs,
            at.placementId,
            at.fakeCloseClick,
            at.isReload,
            at.timeToReload};
}

// Serves two Java methods that differ in how they take an unset option. The caller picks the type
// of `reload`, a boolean for one and an integer for the other, and the interval that replaces a
// missing `timeToReload`.
JavaArguments Arguments(const NativeIconPlacement& at, JavaValue reload, std::int64_t defaultReloadMs,
                        const JavaRef& listener) {
    return {at.sizeDp,
            at.position,
            at.x,
            at.y,
            at.placementId,
            at.tryShowVideo,
            at.preferVideo,
            at.scaleWithScreen,
            std::move(reload),
            at.timeToReload.value_or(defaultReloadMs),
            at.ensureVideoSize,
            listener};
}

}  // namespace

// Built on first use, which the language keeps to a single construction even when threads race.
// `Init` needs no instance, because the SDK object lives in `handle`.
AndroidSdkBridge& AndroidSdkBridge::Instance() {
    static AndroidSdkBridge instance;
    return instance;
}

void AndroidSdkBridge::Init(const NativeSdkSettings& settings) {
    const JavaRef sdk = CallForObject(FindClass("com.zelq.games.sdk.adsmanager.MySdk"), "getInstance");
    // From here on operations reach the SDK object. A repeated `Init` sets the handle again before
    // passing on the new settings.
    handle.Set(sdk);
    // `init` gets the application object, which lives as long as the process, rather than the
    // current activity, which may be destroyed earlier.
    const JavaRef application = CallForObject(Services::Get().java.CurrentActivity(), "getApplication");
    sdk->Call("init", {application, settings.allAdsIds, settings.adsConfig, settings.configUiNative,
                       settings.countDownShowCloseNativeFull, settings.canClickFullViewNative, settings.isDebug});
    Log::Info("[AndroidSdkBridge] MySdk initialized.");
}

void AndroidSdkBridge::SetPurchased(bool isPurchased) {
    handle.Call("setPurchased", {isPurchased});
}

// Only a Java boolean true counts. Any other result compares unequal and reads as false.
bool AndroidSdkBridge::IsPurchased() {
    return handle.Call("isPurchased") == JavaValue(true);
}

void AndroidSdkBridge::InitAppOpen(const std::string& appOpenAdId) {
    handle.Call("initAppOpen", {appOpenAdId});
}

void AndroidSdkBridge::OnAppForeground() {
    // Asking the handle first means that the current activity is not looked up while there is no
    // SDK to receive it.
    if (const JavaRef sdk = handle.Ready()) sdk->Call("onAppForeground", {Services::Get().java.CurrentActivity()});
}

void AndroidSdkBridge::LoadAppOpenAd() {
    handle.Call("loadAppOpenAd");
}

bool AndroidSdkBridge::IsAppOpenAdShowing() {
    return handle.Call("isAppOpenAdShowing") == JavaValue(true);
}

// Takes a single ad unit and no placement. Its listener is a plain `Proxy`, so it does not hear
// `onAdShowing`, unlike that of the overload for several ids.
void AndroidSdkBridge::LoadNative(const std::string& adUnitId, Listener listener) {
    if (const JavaRef sdk = handle.Ready()) sdk->Call("loadNative", {adUnitId, Proxy(Wrap(std::move(listener)))});
}

void AndroidSdkBridge::PreloadNativeFull(const std::string& nativeAdUnitId, Listener listener) {
    if (const JavaRef sdk = handle.Ready())
        sdk->Call("preloadNativeFull", {nativeAdUnitId, Proxy(Wrap(std::move(listener)))});
}

// The placement id goes ahead of the listener in the Java call, the reverse of the parameters
// here.
void AndroidSdkBridge::LoadNative(const Ids& adUnitIds, Listener listener, const std::string& placementId) {
    if (const JavaRef sdk = handle.Ready())
        sdk->Call("loadNative", {adUnitIds, placementId, ShowingProxy(Wrap(std::move(listener)))});
}

void AndroidSdkBridge::LoadNativeBanner(const Ids& adUnitIds, Listener listener, const std::string& placementId) {
    if (const JavaRef sdk = handle.Ready())
        sdk->Call("loadNativeBanner", {adUnitIds, placementId, ShowingProxy(Wrap(std::move(listener)))});
}

void AndroidSdkBridge::LoadNativeCollapseStyle1(const Ids& adUnitIds, Listener listener,
                                                const std::string& placementId) {
    if (const JavaRef sdk = handle.Ready())
        sdk->Call("loadNativeCollapseStyle1", {adUnitIds, placementId, ShowingProxy(Wrap(std::move(listener)))});
}

void AndroidSdkBridge::LoadNativeCollapseStyle2(const Ids& firstAdUnitIds, const Ids& secondAdUnitIds,
                                                Listener listener, const std::string& placementId) {
    if (const JavaRef sdk = handle.Ready())
        sdk->Call("loadNativeCollapseStyle2",
                  {firstAdUnitIds, secondAdUnitIds, placementId, ShowingProxy(Wrap(std::move(listener)))});
}

// Uses the same Java method name as `PreloadNativeFull`. The argument lists tell the two apart:
// ids, placement and listener here, a single id and a listener there.
void AndroidSdkBridge::LoadNativeFull(const Ids& adUnitIds, Listener listener, const std::string& placementId) {
    if (const JavaRef sdk = handle.Ready())
        sdk->Call("preloadNativeFull", {adUnitIds, placementId, ShowingProxy(Wrap(std::move(listener)))});
}

void AndroidSdkBridge::StartCountClose() {
    handle.Call("startCountClose");
}

void AndroidSdkBridge::ShowBanner(BannerPlacement placement) {
    handle.Post([placement](const JavaRef& sdk, const JavaRef& activity) {
        // `android.R.id.content` is the view that holds the activity's own layout. It is looked up
        // inside the posted function, from the activity that the function is given, because views
        // belong to the UI thread.
        const JavaRef content = CallForObject(activity, "findViewById", {FindClass("android.R$id")->Field("content")});
        sdk->Call("showBanner", {activity, content, placement.isCollapsible, placement.isTop, placement.isLandscape});
    });
}

void AndroidSdkBridge::LoadInterstitialAd() {
    handle.Post("loadInterstitialAd");
}

void AndroidSdkBridge::LoadAndShowInterstitial(Action onAdsClose) {
    // The function returns the arguments instead of making the call, so the Java callback is
    // created on the UI thread too.
    handle.PostWithActivity("loadAndShowInterstitial", [onAdsClose] { return JavaArguments{Function(onAdsClose)}; });
}

void AndroidSdkBridge::LoadRewardAd() {
    handle.Post("loadRewardAd");
}

void AndroidSdkBridge::LoadAndShowRewardAd(RewardAdCallbacks callbacks) {
    handle.PostWithActivity("loadAndShowRewardAd", [callbacks] {
        // All three are proxies of the same kind, so a swapped pair would go unnoticed until the
        // wrong callback ran. The order is unlock, retry, load failure.
        return JavaArguments{Function(callbacks.onUnlock), Function(callbacks.onRetry), Function(callbacks.onLoadFail)};
    });
}

void AndroidSdkBridge::LoadRewardInterstitialAd() {
    handle.Post("loadRewardInterstitialAd");
}

void AndroidSdkBridge::LoadAndShowRewardInterstitialAd(Action onRewardEarned, Action onDismissed) {
    handle.PostWithActivity("loadAndShowRewardInterstitialAd", [onRewardEarned, onDismissed] {
        return JavaArguments{Function(onRewardEarned), Function(onDismissed)};
    });
}

void AndroidSdkBridge::ShowNativeAd(const std::string& adUnitId, const NativeAdPlacement& at, Listener listener) {
    // The id, placement and wrapped listener are captured by value, since the caller's references
    // may be gone when the function runs. `Wrap` runs before posting, so a subclass does its part
    // on the caller's thread.
    handle.PostWithActivity("showNativeAd", [adUnitId, at, listener = Wrap(std::move(listener))] {
        // `Concat` puts the ad unit id ahead of the shared placement arguments.
        // `ShowLoadedNativeAd` sends the same list without it.
        return Concat({adUnitId}, Arguments(at, Proxy(listener)));
    });
}

void AndroidSdkBridge::ShowLoadedNativeAd(const NativeAdPlacement& at, Listener listener) {
    handle.PostWithActivity("showLoadedNativeAd", [at, listener = Wrap(std::move(listener))] {
        return Arguments(at, ShowingProxy(listener));
    });
}

void AndroidSdkBridge::HideNativeAd() {
    handle.Post("hideNativeAd");
}

void AndroidSdkBridge::HideNativeWithPlacementId(const std::string& placementId) {
    handle.Post("hideNativeWithPlacementId", {placementId});
}

void AndroidSdkBridge::HideAllAds() {
    handle.Post("hideAllAds");
}

bool AndroidSdkBridge::ConfigureNativeBanner(const NativeBannerLook& look) {
    // Both enums cross as plain integers, so renumbering their values would change what the SDK
    // receives.
    return handle.Post("configureNativeBanner",
                       {look.placementId, static_cast<int>(look.size), look.tryShowVideo,
                        static_cast<int>(look.mediaGravity), look.visualHeightDp, look.scaleWithScreen});
}

void AndroidSdkBridge::ShowNativeBanner(const std::string& adUnitId, const NativeBannerPlacement& at,
                                        Listener listener) {
    handle.PostWithActivity("showNativeBanner", [adUnitId, at, listener = Wrap(std::move(listener))] {
        return Concat({adUnitId}, Arguments(at, Proxy(listener)));
    });
}

void AndroidSdkBridge::ShowLoadedNativeBanner(const NativeBannerPlacement& at, Listener listener) {
    handle.PostWithActivity("showLoadedNativeBanner", [at, listener = Wrap(std::move(listener))] {
        return Arguments(at, ShowingProxy(listener));
    });
}

void AndroidSdkBridge::ShowNativeCollapseStyle1(const std::string& adUnitId, const NativeCollapsePlacement& at,
                                                Listener listener) {
    handle.PostWithActivity("showNativeCollapseStyle1", [adUnitId, at, listener = Wrap(std::move(listener))] {
        return Concat({adUnitId}, Arguments(at, Proxy(listener)));
    });
}

void AndroidSdkBridge::ShowNativeCollapseStyle2(const std::string& firstAdUnitId, const std::string& secondAdUnitId,
                                                const NativeCollapsePlacement& at, Listener listener) {
    handle.PostWithActivity("showNativeCollapseStyle2",
                            [firstAdUnitId, secondAdUnitId, at, listener = Wrap(std::move(listener))] {
                                // The two ids keep their order at the front of the list, ahead of
                                // the placement.
                                return Concat({firstAdUnitId, secondAdUnitId}, Arguments(at, Proxy(listener)));
                            });
}

void AndroidSdkBridge::ShowLoadedNativeCollapseStyle1(const NativeCollapsePlacement& at, Listener listener) {
    handle.PostWithActivity("showLoadedNativeCollapseStyle1", [at, listener = Wrap(std::move(listener))] {
        return Arguments(at, ShowingProxy(listener));
    });
}

void AndroidSdkBridge::ShowLoadedNativeCollapseStyle2(const NativeCollapsePlacement& at, Listener listener) {
    handle.PostWithActivity("showLoadedNativeCollapseStyle2", [at, listener = Wrap(std::move(listener))] {
        return Arguments(at, ShowingProxy(listener));
    });
}

void AndroidSdkBridge::LoadNativeIcon(const Ids& adUnitIds, const NativeIconLoad& load, Listener listener) {
    // Cleared before `Wrap`, so a subclass sees these three as empty as well. `Proxy` later drops
    // `onAdShowing` and `onHasAds`.
    listener.onAdClicked = listener.onAdImpression = listener.onAdOpened = nullptr;
    // Uses `Post` with a function because the Java method takes no activity, yet its listener
    // proxy still has to be made on the UI thread.
    handle.Post([adUnitIds, load, listener = Wrap(std::move(listener))](const JavaRef& sdk, const JavaRef&) {
        sdk->Call("loadNativeIcon", {adUnitIds, load.placementId, load.isReload, load.timeToReload, Proxy(listener)});
    });
}

void AndroidSdkBridge::ShowNativeIcon(const std::string& adUnitId, const NativeIconPlacement& at, Listener listener) {
    // Checked before posting, because an exception raised inside the posted function would stay on
    // the UI thread and not reach the caller.
    at.CheckSize();
    handle.PostWithActivity("showNativeIcon", [adUnitId, at, listener = Wrap(std::move(listener))] {
        // This Java method takes a plain boolean, so an unset `isReload` becomes false, and an
        // unset interval becomes `DefaultIconReloadMs`.
        return Concat({adUnitId},
                      Arguments(at, at.isReload.value_or(false), DefaultIconReloadMs, ShowingProxy(listener)));
    });
}

void AndroidSdkBridge::ShowLoadedNativeIcon(const NativeIconPlacement& at, Listener listener) {
    at.CheckSize();
    // An integer keeps unset apart from false, which a boolean could not: unset gives -1, false
    // gives 0 and true gives 1. With both options unset the SDK gets -1 and an interval of 0,
    // where `ShowNativeIcon` would send false and the default interval.
    const int refreshMode = at.isReload ? static_cast<int>(*at.isReload) : -1;
    handle.PostWithActivity("showLoadedNativeIcon", [at, refreshMode, listener = Wrap(std::move(listener))] {
        return Arguments(at, refreshMode, 0, ShowingProxy(listener));
    });
}

void AndroidSdkBridge::HideNativeIcon(const std::string& placementId) {
    handle.Post("hideNativeIcon", {placementId});
}

void AndroidSdkBridge::ShowNativeFull(const std::string& nativeAdUnitId, Listener listener) {
    handle.PostWithActivity("showNativeFull", [nativeAdUnitId, listener = Wrap(std::move(listener))] {
        return JavaArguments{nativeAdUnitId, Proxy(listener, {.hasAds = true})};
    });
}

void AndroidSdkBridge::ShowNativeFullWidthStyle(const NativeFullUnits& units, int style, Listener listener) {
    handle.PostWithActivity("showNativeFullWidthStyle", [units, style, listener = Wrap(std::move(listener))] {
        // The style comes after the listener in this Java method, although it is the earlier
        // parameter here.
        return JavaArguments{units.nativeAdUnitId, units.secondNativeAdUnitId, Proxy(listener, {.hasAds = true}),
                             style};
    });
}

void AndroidSdkBridge::ShowLoadedNativeFull(Listener listener, const std::string& placementId) {
    handle.PostWithActivity("showLoadedNativeFull", [placementId, listener = Wrap(std::move(listener))] {
        return JavaArguments{placementId, Proxy(listener, {.showing = true, .hasAds = true})};
    });
}

void AndroidSdkBridge::ShowLoadedNativeFullWidthStyle(const NativeFullPlacement& at, Listener listener) {
    // Wrapped once up front, so the posted call and the fallback below report through the same
    // listener.
    listener = Wrap(std::move(listener));
    const auto arguments = [at, listener] {
        return JavaArguments{at.placementId, Proxy(listener, {.showing = true, .hasAds = true}), at.style};
    };
    // When nothing was posted, no proxy will ever report, so the listener is answered here on the
    // caller's thread. This lets code that waits for the ad to close carry on.
    if (handle.PostWithActivity("showLoadedNativeFullWidthStyle", arguments)) return;
    Invoke(listener.onHasAds, false);
    Invoke(listener.onAdClosed);
}

void AndroidSdkBridge::ShowLoadedNativeFullWidthStyle(const NativeFullUnits&, const NativeFullPlacement& at,
                                                      Listener listener) {
    // The other overload asks its proxy to keep `onAdShowing`, so the callback has to be emptied
    // here. Wrapping is left to that overload, which avoids wrapping the listener twice.
    listener.onAdShowing = nullptr;
    ShowLoadedNativeFullWidthStyle(at, std::move(listener));
}

void AndroidSdkBridge::StartCountCloseOnUiThread() {
    handle.Post([](const JavaRef& sdk, const JavaRef& activity) {
        // The first post only brings the work to the UI thread, where the window's root view can
        // be fetched.
        const JavaRef decorView = CallForObject(CallForObject(activity, "getWindow"), "getDecorView");
        // The second post, through the view, puts the countdown at the back of the queue. The
        // runnable holds its own copy of the SDK reference, as the outer function has returned by
        // the time it runs.
        decorView->Call("post", {MakeJavaRunnable([sdk] { sdk->Call("startCountClose", {}); })});
    });
}

}  // namespace gabblo
