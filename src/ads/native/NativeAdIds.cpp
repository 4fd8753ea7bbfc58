/*
 * Chooses the ad unit ids for each format from three sources: test ids first, then the remote
 * lists if they are switched on, otherwise the app's own native id. The public methods pick a
 * setting and a test id, and ResolveKoviNativeIds does the choosing. Nothing is cached, so each
 * call reflects the settings of that moment.
 */
#include "ads/native/NativeAdIds.h"

#include <algorithm>

#include "ads/AdsManager.h"
#include "ads/VoctoAdsConfig.h"
#include "ads/native/KoviConfigs.h"
#include "ads/native/RouteLog.h"
#include "base/Json.h"
#include "base/Text.h"
#include "core/config/AdmobKeyProvider.h"
#include "core/config/FirebaseManager.h"
#include "core/config/RemoteConfig.h"

namespace gabblo {
namespace {

using Ids = NativeAdIds::Ids;

// Every list that goes through Tidy is cut to this length, which also bounds the number of tiers.
constexpr std::size_t maxTiers = 3;

// Trims, drops blanks and repeats, and keeps the order, since position means tier. For example {"
// a ", "", "a", "b", "c", "d"} becomes {"a", "b", "c"}.
Ids Tidy(const Ids& listed) {
    Ids ids;
    for (const std::string& entry : listed) {
        std::string id = Text::Trim(entry);
        if (!id.empty() && std::ranges::count(ids, id) == 0) ids.push_back(std::move(id));
        if (ids.size() == maxTiers) break;
    }
    return ids;
}

// Why the reader refused a text, in its own words.
std::string ParseError(const std::string& json) {
    try {
        (void)Json::parse(json);
    } catch (const Json::exception& error) {
        return error.what();
    }
    return "nested too deeply";
}

// Unusable text is logged and gives an empty list, so the caller has no ids to load; it does not
// fall back to the app's own id.
Ids ReadIds(const std::string& json, std::string_view configKey, const std::string& placementId) {
    if (!IsJsonObject(json)) {
        LogKoviRoute("{} invalid: expected JSON object.", configKey);
        return {};
    }
    const auto data = FirebaseManager::AdsData::FromJson(json);
    if (!data) {
        LogKoviRoute("{} parse failed: {}", configKey, ParseError(json));
        return {};
    }
    for (const auto& placement : data->placements) {
        // The first placement with this id decides, even when its own list tidies down to nothing.
        if (!placementId.empty() && placement.placement_id == placementId) return Tidy(placement.ads_ids);
    }
    // Reached without a placement id or without a match: the list shared by all placements
    // applies.
    return Tidy(data->ads_ids);
}

}  // namespace

Ids NativeAdIds::ResolveKoviNativeFullIds() const {
    return ResolveKoviNativeIds(RemoteConfig::ads_native_full_ids, AdmobTestKeys::nativeFullID);
}

Ids NativeAdIds::ResolveKoviNativeBannerIds() const {
    return ResolveKoviNativeIds(RemoteConfig::ads_native_banner_ids, AdmobTestKeys::nativeID);
}

Ids NativeAdIds::ResolveKoviNativeCollapse1Ids() const {
    return ResolveKoviNativeIds(RemoteConfig::ads_native_collapse_1_ids, AdmobTestKeys::nativeID);
}

Ids NativeAdIds::ResolveKoviNativeCollapse2Ids() const {
    return ResolveKoviNativeIds(RemoteConfig::ads_native_collapse_2_ids, AdmobTestKeys::nativeID);
}

Ids NativeAdIds::ResolveKoviNativeIconIds() const {
    return ResolveKoviNativeIds(RemoteConfig::ads_native_icon_ids, AdmobTestKeys::nativeID);
}

Ids NativeAdIds::ResolveSlotIds(bool icon, const std::string& placementId, const std::string& adUnitIdOverride) const {
    // An override becomes a single tier and wins even when remote ids are switched off, but in
    // test mode it is ignored so that test ids stay in use.
    if (!UsesTestIds() && !Text::IsBlank(adUnitIdOverride)) return {Text::Trim(adUnitIdOverride)};
    const auto& setting = icon ? RemoteConfig::ads_native_icon_ids : RemoteConfig::ads_native_in_scene_ids;
    return ResolveKoviNativeIds(setting, AdmobTestKeys::nativeID, placementId);
}

std::string NativeAdIds::ResolveKoviNativeFullAloneIdVocto() const {
    // This is a single id and not a list, so it is taken from its own setting without JSON; blank
    // text comes out empty.
    return UsesRemoteIds() ? Text::Trim(VoctoAdsConfig::ads_native_full_alone_id)
                           : ResolveFallbackNativeAdId(AdmobTestKeys::nativeFullID);
}

bool NativeAdIds::UsesTestIds() const {
    return ads.isTest || AdmobKeyProvider::UseTestAds;
}

bool NativeAdIds::UsesRemoteIds() const {
    // Test mode outranks the remote switch.
    return !UsesTestIds() && RemoteConfig::use_remote_native_ads_ids;
}

Ids NativeAdIds::ResolveKoviNativeIds(const RemoteSetting<std::string>& setting, const char* testId,
                                      const std::string& placementId) const {
    // Tidy also turns a blank fallback id into an empty list, so callers need to check only for
    // emptiness.
    return UsesRemoteIds() ? ReadIds(setting, setting.key, placementId) : Tidy({ResolveFallbackNativeAdId(testId)});
}

std::string NativeAdIds::ResolveFallbackNativeAdId(const char* testId) const {
    return UsesTestIds() ? testId : Text::Trim(AdmobKeyProvider::NativeID());
}

}  // namespace gabblo
