/*
 * Keeps the game's remote settings in static fields. `ApplyDefaults` fills shared values,
 * `SubscribeRemoteFetch` hooks `ReadVoctoKeys` to the fetch event, and each read overwrites the
 * fields, logs them and preloads the stand-alone native ad. The getters share `Read`, so a missing
 * or unreadable value ends in the caller's fallback and not in an exception.
 */
#include "ads/VoctoAdsConfig.h"

#include "ads/AdsManager.h"
#include "ads/native/RouteLog.h"
#include "base/Text.h"
#include "core/config/FirebaseManager.h"
#include "core/config/RemoteConfig.h"
#include "sdk/Services.h"

namespace gabblo {
namespace {

// Holds one subscription at a time: the one made through `EnsureSubscribed` takes the place of the
// last.
Subscription fetchListener;

// `reading` may point to a member function, such as `AsBool`, or to a data member, such as `text`;
// `std::invoke` takes both. The cast narrows the 64-bit integer to `int` for `GetInt`.
template <class T, class Reading>
T Read(std::string_view key, T fallback, Reading reading) {
    try {
        if (const auto value = Services::Get().remoteConfig.Find(key))
            return static_cast<T>(std::invoke(reading, *value));
    } catch (const std::exception& error) {
        Log::Warning("[VoctoAdsConfig] Không đọc được '{}': {}", key, error.what());
    }
    return fallback;
}

void LogValues() {
    using Config = VoctoAdsConfig;
    const std::string& aloneId = Config::ads_native_full_alone_id;
    Log::Info("[VoctoAdsConfig] {}={}, {}={}, {}={}, {}={}, {}={}, ads_native_full_alone_id={}, online_server_url={}",
              Config::KeyInterAfterBtnPlay, BoolText(Config::enable_inter_after_btn_play),
              Config::KeyNativeAfterBtnPlay, BoolText(Config::enable_native_after_btn_play),
              Config::KeyLevelStartShowAds, Config::level_start_show_ads, Config::KeyTeaBreak3RoundAdsMode,
              Config::tea_break_3_round_ads_mode, Config::KeyTeaBreak5RoundAdsMode, Config::tea_break_5_round_ads_mode,
              aloneId.empty() ? "<rỗng>" : MaskAdUnitId(aloneId), Config::online_server_url);
}

}  // namespace

// Also replaces the address in use, so it belongs before the first read: later it would override a
// fetched address until the next one.
void VoctoAdsConfig::SetDefaultOnlineServerUrl(std::string url) {
    online_server_url = DefaultOnlineServerUrl = std::move(url);
}

// Writes without looking at the present values, so a run after a fetch would undo what that fetch
// had set.
void VoctoAdsConfig::ApplyDefaults() {
    RemoteConfig::enable_banner_or_native = false;
    RemoteConfig::enable_inter_admob_or_max = false;
    RemoteConfig::enable_reward_admob_or_max = false;
    RemoteConfig::enable_kovi_ads_sdk = true;
    RemoteConfig::enable_kovi_native_full_after_inter = true;
    RemoteConfig::enable_kovi_native_full_after_reward = true;
    RemoteConfig::native_ad_style_id = 1;
    RemoteConfig::adjust_iap_custom2_multiplier = 0;
    RemoteConfig::adjust_iap_net_ratio = 0;
    RemoteConfig::adjust_iaa_revenue_multiplier = 0;
    RemoteConfig::adjust_iaa_revenue2_multiplier = 0;
}

void VoctoAdsConfig::SubscribeRemoteFetch() {
    // Sets the flag and tests its old value in one step, so a repeated call does not subscribe
    // twice. `EnsureSubscribed` clears the flag to get past this line.
    if (std::exchange(subscribed, true)) return;
    FirebaseManager* firebase = FirebaseManager::Instance();
    if (!firebase) return;
    fetchListener = firebase->OnFetchRemoteComplete.Subscribe(ReadVoctoKeys);
    // A fetch that finished before the subscription raises no event for it, so its values are read
    // now.
    if (firebase->IsRemoteConfigReady()) ReadVoctoKeys();
}

void VoctoAdsConfig::EnsureSubscribed() {
    subscribed = false;
    SubscribeRemoteFetch();
}

void VoctoAdsConfig::ReadVoctoKeys() {
    // The present value is the fallback: a key that disappears from the service keeps its last
    // value and does not return to the initial one.
    enable_inter_after_btn_play = GetBool(KeyInterAfterBtnPlay, enable_inter_after_btn_play);
    enable_native_after_btn_play = GetBool(KeyNativeAfterBtnPlay, enable_native_after_btn_play);
    level_start_show_ads = GetInt(KeyLevelStartShowAds, level_start_show_ads);
    tea_break_3_round_ads_mode = GetInt(KeyTeaBreak3RoundAdsMode, tea_break_3_round_ads_mode);
    tea_break_5_round_ads_mode = GetInt(KeyTeaBreak5RoundAdsMode, tea_break_5_round_ads_mode);
    ads_native_full_alone_id = GetString(KeyNativeFullAloneId, ads_native_full_alone_id);
    // Here the fallback is the default, so a removed key does bring the default address back. A
    // value of blanks only is trimmed to nothing and replaced by the default on the next line.
    online_server_url = Text::Trim(GetString(KeyOnlineServerUrl, DefaultOnlineServerUrl));
    if (online_server_url.empty()) online_server_url = DefaultOnlineServerUrl;

    LogValues();
    // Must come after the reads, so that the preload finds the new `ads_native_full_alone_id`.
    if (AdsManager* ads = AdsManager::Existing()) ads->PreloadKoviNativeFullAloneAds();
}

bool VoctoAdsConfig::GetBool(std::string_view key, bool fallback) {
    return Read(key, fallback, &RemoteValue::AsBool);
}

int VoctoAdsConfig::GetInt(std::string_view key, int fallback) {
    return Read(key, fallback, &RemoteValue::AsInt64);
}

std::string VoctoAdsConfig::GetString(std::string_view key, std::string fallback) {
    return Read(key, std::move(fallback), &RemoteValue::text);
}

}  // namespace gabblo
