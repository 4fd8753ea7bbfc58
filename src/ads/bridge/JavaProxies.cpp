#include "ads/bridge/JavaProxies.h"

#include "sdk/Services.h"

namespace gabblo {

std::string_view NativeAdsListenerProxy::TypeName() const {
    return "com.zelq.games.sdk.adsmanager.NativeAdsManager$NativeAdsListener";
}

JavaValue NativeAdsListenerProxy::Call(std::string_view method, const JavaArguments& arguments) {
    if (method == "onAdClosed") Invoke(listener.onAdClosed);
    if (method == "onAdLoaded") Invoke(listener.onAdLoaded);
    if (method == "onAdFailedToLoad") Invoke(listener.onAdFailedToLoad);
    if (method == "onAdClicked") Invoke(listener.onAdClicked);
    if (method == "onAdImpression") Invoke(listener.onAdImpression);
    if (method == "onAdOpened") Invoke(listener.onAdOpened);
    // The slot first: the SDK's thread must not take an error for an argument that nobody reads.
    if (method == "onAdShowing" && listener.onAdShowing) listener.onAdShowing(std::get<std::int32_t>(arguments.at(0)));
    if (method == "onHasAds" && listener.onHasAds) listener.onHasAds(std::get<bool>(arguments.at(0)));
    if (method == "onAdsRevenue" && listener.onAdsRevenue) ReportRevenue(std::get<JavaRef>(arguments.at(0)));
    return {};
}

void NativeAdsListenerProxy::ReportRevenue(const JavaRef& revenue) const {
    if (!revenue) return;
    const auto text = [&](std::string_view getter) { return std::get<std::string>(revenue->Call(getter, {})); };
    listener.onAdsRevenue({.AdPlatform = text("getAdPlatform"),
                           .AdFormat = text("getAdFormat"),
                           .AdUnitId = text("getAdUnitId"),
                           .ValueMicros = std::get<std::int64_t>(revenue->Call("getValueMicros", {})),
                           .CurrencyCode = text("getCurrencyCode")});
}

std::string_view VoidCallback::TypeName() const {
    return "kotlin.jvm.functions.Function0";
}

JavaValue VoidCallback::Call(std::string_view method, const JavaArguments&) {
    if (method != "invoke") return {};
    Invoke(callback);
    return Services::Get().java.FindClass("kotlin.Unit")->Field("INSTANCE");
}

}  // namespace gabblo
