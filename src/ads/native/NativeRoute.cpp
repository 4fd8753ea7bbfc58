/*
 * Decides whether native ads may go through the SDK, and starts it along the way. A query first
 * checks that paid ads are allowed, then gathers ad ids and settings into one text signature and
 * compares it with that of the last successful start. An equal signature leads to no more than
 * passing on the purchase state; a different one starts the SDK again and preloads the pools. The
 * stored signature doubles as the initialized flag.
 */
#include "ads/native/NativeRoute.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "ads/AdsManager.h"
#include "ads/AdsPolicy.h"
#include "ads/bridge/KoviAdsBridge.h"
#include "ads/native/KoviConfigs.h"
#include "ads/native/RouteLog.h"
#include "core/config/RemoteConfig.h"

namespace gabblo {
namespace {

using Ids = NativeAdIds::Ids;
using FormatIds = std::array<Ids, 5>;

NativeSdkSettings CurrentSettings(bool isTest) {
    // The id map goes in as an empty JSON object, as ad ids travel with the load and show calls. A
    // negative close countdown, say -3, becomes 0.
    return {.allAdsIds = "{}",
            .adsConfig = ToJson(GetKoviAdsRuntimeConfig()),
            .configUiNative = ToJson(GetKoviNativeUiConfig()),
            .countDownShowCloseNativeFull = std::max(0, RemoteConfig::count_to_show_close_ads.Get()),
            .isDebug = isTest};
}

std::string Signature(const FormatIds& formats, const NativeSdkSettings& settings) {
    std::string signature;
    // The bar after each format keeps an id tied to its place: full {a} with banner {b} begins
    // "a|b|", while full {a, b} puts both before the first bar. Moving an id therefore counts as a
    // change.
    for (const Ids& units : formats) signature += fmt::format("{}|", fmt::join(units, "\x1f"));
    return signature + fmt::format("{}|{}|{}|{}", settings.adsConfig, settings.configUiNative,
                                   settings.countDownShowCloseNativeFull, BoolText(settings.isDebug));
}

}  // namespace

bool NativeRoute::CanUseKoviRoute(const Ids& requestedNativeIds) {
    return ads.CanShowPaidAds() && InitializeKoviAdsIfNeeded(requestedNativeIds);
}

bool NativeRoute::InitializeKoviAdsIfNeeded(const Ids& requestedNativeIds) {
    if (!RemoteConfig::enable_kovi_ads_sdk) return false;
    // Icon ids take part only while their switch is on, so with icon ids configured, flipping it
    // changes the signature and starts the SDK again.
    const FormatIds formats{ids.ResolveKoviNativeFullIds(), ids.ResolveKoviNativeBannerIds(),
                            ids.ResolveKoviNativeCollapse1Ids(), ids.ResolveKoviNativeCollapse2Ids(),
                            RemoteConfig::enable_kovi_native_icon ? ids.ResolveKoviNativeIconIds() : Ids{}};
    if (formats == FormatIds{} && requestedNativeIds.empty()) {
        LogKoviRoute("KoviAds init skipped: no native ad id (full/banner/collapse đều trống).");
        return false;
    }

    const NativeSdkSettings settings = CurrentSettings(ads.isTest);
    std::string signature = Signature(formats, settings);
    // Before the first start the optional is empty and equals no string, so the start below goes
    // ahead.
    if (signature == koviAdsInitializedConfigSignature) {
        SetKoviPurchasedState();
        return true;
    }

    LogKoviRoute("Init KoviAds (native-only). full={} banner={} collapse1={} collapse2={}", formats[0].size(),
                 formats[1].size(), formats[2].size(), formats[3].size());
    try {
        KoviAdsBridge::Init(settings);
    } catch (const std::exception& error) {
        LogKoviRoute("KoviAds init failed: {}", error.what());
        // Clearing it makes IsInitialized false, even after an earlier success, and lets the next
        // call try again.
        koviAdsInitializedConfigSignature.reset();
        return false;
    }
    pools.PreloadKoviNativePools(false);
    koviAdsInitializedConfigSignature = std::move(signature);
    SetKoviPurchasedState();
    LogKoviRoute("KoviAds init success.");
    return true;
}

void NativeRoute::SetKoviPurchasedState() {
    // A failure here is logged and swallowed, so that it does not turn a successful start into a
    // refusal.
    try {
        KoviAdsBridge::Instance().SetPurchased(AdsPolicy::IsRemoveAdsActive());
    } catch (const std::exception& error) {
        Log::Warning("KoviAds SetPurchased failed: {}", error.what());
    }
}

void NativeRoute::ApplyKoviRemoveAds() {
    // Before a start there is nothing to hide, and the start itself passes on the purchase state.
    if (!IsInitialized()) return;
    SetKoviPurchasedState();
    try {
        KoviAdsBridge::Instance().HideAllAds();
    } catch (const std::exception& error) {
        Log::Warning("KoviAds HideAllAds failed: {}", error.what());
    }
}

}  // namespace gabblo
