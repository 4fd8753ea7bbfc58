#include "ads/bridge/JavaProxies.h"

#include <optional>

#include "base/Log.h"
#include "sdk/Services.h"

namespace gabblo {
namespace {

// The only argument of a listener method, when it is one of type T.
template <class T>
const T* OnlyArgument(const JavaArguments& arguments) {
    return arguments.size() == 1 ? std::get_if<T>(&arguments.front()) : nullptr;
}

// What a getter of the SDK's revenue object answers; none when it is missing or answers another type.
template <class T>
std::optional<T> Read(JavaObject& object, std::string_view getter) {
    JavaValue value;
    try {
        value = object.Call(getter, {});
    } catch (const JavaError&) {
        return std::nullopt;
    }
    const T* read = std::get_if<T>(&value);
    return read ? std::optional(*read) : std::nullopt;
}

void Drop(std::string_view method) {
    Log::Warning("[AndroidSdkBridge] {}: the SDK's arguments do not fit, so the call is dropped.", method);
}

}  // namespace

std::string_view NativeAdsListenerProxy::TypeName() const {
    return "com.zelq.games.sdk.adsmanager.NativeAdsManager$NativeAdsListener";
}

// It runs on the SDK's thread, which must not take an error: arguments are read only for a slot that is set, and a
// call whose arguments do not fit is dropped.
JavaValue NativeAdsListenerProxy::Call(std::string_view method, const JavaArguments& arguments) {
    if (method == "onAdClosed") Invoke(listener.onAdClosed);
    if (method == "onAdLoaded") Invoke(listener.onAdLoaded);
    if (method == "onAdFailedToLoad") Invoke(listener.onAdFailedToLoad);
    if (method == "onAdClicked") Invoke(listener.onAdClicked);
    if (method == "onAdImpression") Invoke(listener.onAdImpression);
    if (method == "onAdOpened") Invoke(listener.onAdOpened);
    if (method == "onAdShowing" && listener.onAdShowing) {
        const auto* position = OnlyArgument<std::int32_t>(arguments);
        position ? listener.onAdShowing(*position) : Drop(method);
    }
    if (method == "onHasAds" && listener.onHasAds) {
        const auto* hasAds = OnlyArgument<bool>(arguments);
        hasAds ? listener.onHasAds(*hasAds) : Drop(method);
    }
    if (method == "onAdsRevenue" && listener.onAdsRevenue) {
        const auto* revenue = OnlyArgument<JavaRef>(arguments);
        revenue ? ReportRevenue(*revenue) : Drop(method);
    }
    return {};
}

void NativeAdsListenerProxy::ReportRevenue(const JavaRef& revenue) const {
    if (!revenue) return;
    const auto text = [&](std::string_view getter) { return Read<std::string>(*revenue, getter); };
    const std::optional<std::string> platform = text("getAdPlatform"), format = text("getAdFormat"),
                                     unit = text("getAdUnitId");
    const std::optional<std::int64_t> micros = Read<std::int64_t>(*revenue, "getValueMicros");
    const std::optional<std::string> currency = text("getCurrencyCode");
    if (!platform || !format || !unit || !micros || !currency) return Drop("onAdsRevenue");
    listener.onAdsRevenue({.AdPlatform = *platform,
                           .AdFormat = *format,
                           .AdUnitId = *unit,
                           .ValueMicros = *micros,
                           .CurrencyCode = *currency});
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
