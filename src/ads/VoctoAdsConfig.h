#pragma once

#include <string>
#include <string_view>

namespace gabblo {

/// The game's own remote settings: when its flows show ads, and where the room server is. Main thread only.
class VoctoAdsConfig {
public:
    static constexpr char KeyInterAfterBtnPlay[] = "enable_inter_after_btn_play";
    static constexpr char KeyNativeAfterBtnPlay[] = "enable_native_after_btn_play";
    static constexpr char KeyLevelStartShowAds[] = "level_start_show_ads";
    static constexpr char KeyTeaBreak3RoundAdsMode[] = "tea_break_3_round_ads_mode";
    static constexpr char KeyTeaBreak5RoundAdsMode[] = "tea_break_5_round_ads_mode";
    static constexpr char KeyNativeFullAloneId[] = "ads_native_full_alone_id";
    static constexpr char KeyOnlineServerUrl[] = "online_server_url";

    static inline bool enable_inter_after_btn_play = false;

    /// For the first play after the start-up interstitial, which never gets another interstitial.
    static inline bool enable_native_after_btn_play = false;

    /// The result interstitial comes from this level number on, and tea breaks after it.
    static inline int level_start_show_ads = 1;

    /// What `AdsManager::ShowTeaBreakAd` is given in levels of three and of five samples.
    static inline int tea_break_3_round_ads_mode = 1;
    static inline int tea_break_5_round_ads_mode = 1;

    /// Empty: the stand-alone native ad comes from the tiered pool.
    static inline std::string ads_native_full_alone_id;

    static inline std::string online_server_url;

    /// For the application, at start-up: `online_server_url` for as long as remote configuration names no other.
    static void SetDefaultOnlineServerUrl(std::string url);

    /// Start-up hook before the first scene: the game's defaults for the shared remote values.
    static void ApplyDefaults();

    /// Start-up hook after the first scene: from then on the keys are read after every fetch.
    static void SubscribeRemoteFetch();

    /// The same again, for a remote-configuration owner that has been replaced.
    static void EnsureSubscribed();

    static void ReadVoctoKeys();

    /// `fallback` when the service has no value for the key or, with a warning, one of another type.
    static bool GetBool(std::string_view key, bool fallback);
    static int GetInt(std::string_view key, int fallback);
    static std::string GetString(std::string_view key, std::string fallback);

private:
    static inline std::string DefaultOnlineServerUrl;
    static inline bool subscribed = false;
};

}  // namespace gabblo
