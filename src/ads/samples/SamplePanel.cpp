/*
 * Gives the sample panels a locked slot for status text and helpers for ad units, banner sizes and
 * SDK start-up. Set replaces text not yet taken, and Take empties the slot, so a reader sees each
 * stored text at most once.
 */
#include "ads/samples/SamplePanel.h"

#include "base/Json.h"
#include "sdk/KoviAdsConfigDefaults.h"

namespace gabblo {
namespace {

// Follows the order of NativeBannerSize; its length also sets where NextBannerSize wraps, so
// Compact (3) leads to Small (0).
constexpr std::string_view bannerSizeNames[] = {"Small", "HalfScreen", "Large", "Compact"};
constexpr int singleAdStyle = 4;

}  // namespace

void PendingStatus::Set(std::string text) const {
    const std::lock_guard lock(state->statusLock);
    state->text = std::move(text);
}

std::optional<std::string> PendingStatus::Take() const {
    const std::lock_guard lock(state->statusLock);
    return std::exchange(state->text, std::nullopt);
}

// Style 4 gets an empty second unit; other styles use the same id twice.
NativeFullUnits Samples::FullUnits(const std::string& adUnitId, int style) {
    return {adUnitId, style == singleAdStyle ? "" : adUnitId};
}

NativeBannerSize Samples::NextBannerSize(NativeBannerSize size) {
    return static_cast<NativeBannerSize>((static_cast<std::size_t>(size) + 1) % std::size(bannerSizeNames));
}

std::string_view Samples::NameOf(NativeBannerSize size) {
    return bannerSizeNames[static_cast<int>(size)];
}

std::string Samples::IdListJson(const std::string& adUnitId) {
    return DumpJson({{"ads_ids", Json::array({adUnitId})}});
}

void Samples::InitSdk(std::string allAdsIds, int countDownShowCloseSeconds, bool isDebug) {
    KoviAdsBridge::Init({.allAdsIds = std::move(allAdsIds),
                         .adsConfig = KoviAdsConfigDefaults::DefaultAdsConfigJson,
                         .configUiNative = KoviAdsConfigDefaults::DefaultConfigUiNativeJson,
                         .countDownShowCloseNativeFull = countDownShowCloseSeconds,
                         .isDebug = isDebug});
}

}  // namespace gabblo
