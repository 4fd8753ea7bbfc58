/*
 * Defines the process-wide settings, each with its key and the value that holds until something is
 * assigned. Constructing a setting adds its address to `AllRemoteSettings`, so the order of the
 * lines is the order of that list. The keys are kept as views and must be literals or other text
 * that lives as long as the setting. Each setting has its own lock, so two of them read in a row
 * may come from either side of a fetch.
 */
#pragma once

#include "core/config/RemoteSetting.h"
#include "sdk/KoviAdsConfigDefaults.h"

/// The values that operators can change without a release. Each line is all there is to a key: `FirebaseManager` reads
/// them in this order after every fetch. The game's advertising defaults replace some before the first scene.
namespace gabblo::RemoteConfig {

// The type argument decides which `AnyRemoteSetting` alternative the setting is registered as, and
// so the type that a fetched value must have.
inline RemoteSetting<int> camp_time_inter{"camp_time_inter", 30};
inline RemoteSetting<int> camp_time_auto_inter{"camp_time_auto_inter", 30};
inline RemoteSetting<bool> enable_banner_ad{"enable_banner_ad", true};
inline RemoteSetting<bool> enable_banner_or_native{"enable_banner_or_native", true};
inline RemoteSetting<bool> enable_inter_or_appopen{"enable_inter_or_appopen", true};
inline RemoteSetting<bool> enable_inter_or_appopen_resume{"enable_inter_or_appopen_resume", false};
inline RemoteSetting<bool> enable_startup_ads{"enable_startup_ads", true};
inline RemoteSetting<bool> enable_kovi_native_icon{"enable_kovi_native_icon", false};
// This default is a member pointer, not a text. `Get` looks it up in the current snapshot on each
// read until a value is assigned; after that, the snapshot no longer matters. A read before a
// snapshot is published raises `std::logic_error`.
inline RemoteSetting<std::string> ads_native_in_scene_ids{"ads_native_in_scene_ids",
                                                          &AdmobSnapshot::RemoteNativeInSceneIds};
// In the snapshot that `InitializeFrom` publishes, the icon, in-scene and two collapse lists have
// been through `KitCompatibility::Restrict`, so a blank one has already given way to the built-in
// default.
inline RemoteSetting<std::string> ads_native_icon_ids{"ads_native_icon_ids", &AdmobSnapshot::RemoteNativeIconIds};
inline RemoteSetting<bool> enable_kovi_ads_sdk{"enable_kovi_ads_sdk", false};
// The last argument is the older key, consulted only when the first gives nothing. If both are
// set, the first wins.
inline RemoteSetting<bool> enable_kovi_native_full_after_inter{"enable_kovi_native_full_after_inter", false,
                                                               "enable_kovi_native_full_after_max_inter"};
inline RemoteSetting<bool> native_full_before_inter{"native_full_before_inter", false};
inline RemoteSetting<bool> enable_kovi_native_full_after_reward{"enable_kovi_native_full_after_reward", false,
                                                                "enable_kovi_native_full_after_max_reward"};
inline RemoteSetting<int> kovi_native_full_timeout_seconds{"kovi_native_full_timeout_seconds", 30};
// The setting keeps its own copy of the text, and each read returns another copy, made under the
// lock.
inline RemoteSetting<std::string> config_ui_native{"config_ui_native",
                                                   KoviAdsConfigDefaults::DefaultConfigUiNativeJson};
inline RemoteSetting<std::string> ads_config{"ads_config", KoviAdsConfigDefaults::DefaultAdsConfigJson};
inline RemoteSetting<int> count_to_show_close_ads{"count_to_show_close_ads",
                                                  KoviAdsConfigDefaults::DefaultCountToShowCloseAds};
inline RemoteSetting<bool> enable_banner_admob_or_max{"enable_banner_admob_or_max", true};
inline RemoteSetting<bool> enable_mrec_or_native{"enable_mrec_or_native", true};
inline RemoteSetting<bool> enable_inter_admob_or_max{"enable_inter_admob_or_max", true};
inline RemoteSetting<bool> enable_reward_admob_or_max{"enable_reward_admob_or_max", true};
inline RemoteSetting<bool> enable_mrec_admob_or_max{"enable_mrec_admob_or_max", false};
inline RemoteSetting<bool> enable_inter_after_scene_load{"enable_inter_after_scene_load", false};
inline RemoteSetting<bool> use_remote_native_ads_ids{"use_remote_native_ads_ids", true};
// `Restrict` does not touch the full and banner lists, so these two defaults are exactly what the
// configuration file holds, blank included.
inline RemoteSetting<std::string> ads_native_full_ids{"ads_native_full_ids", &AdmobSnapshot::RemoteNativeFullIds};
inline RemoteSetting<std::string> ads_native_banner_ids{"ads_native_banner_ids", &AdmobSnapshot::RemoteNativeBannerIds};
inline RemoteSetting<std::string> ads_native_collapse_1_ids{"ads_native_collapse_1_ids",
                                                            &AdmobSnapshot::RemoteNativeCollapse1Ids};
inline RemoteSetting<std::string> ads_native_collapse_2_ids{"ads_native_collapse_2_ids",
                                                            &AdmobSnapshot::RemoteNativeCollapse2Ids};
inline RemoteSetting<bool> use_adtest_admob{"use_adtest_admob", false};
// The value is text, so the default is the string "-1" and not a number.
inline RemoteSetting<std::string> use_adtest_admob_version{"use_adtest_admob_version", "-1"};
inline RemoteSetting<bool> can_show_native_open_ad{"can_show_native_open_ad", true};
inline RemoteSetting<bool> can_use_ads{"can_use_ads", true};
inline RemoteSetting<bool> enable_ravizu_events{"enable_ravizu_events", true};
// The `f` suffix matters here and below: the variant takes a `float` but refuses a `double`, which
// would have to be narrowed. A factor of 1 leaves an amount unchanged.
inline RemoteSetting<float> adjust_iaa_revenue_multiplier{"adjust_iaa_revenue_multiplier", 1.0f};
inline RemoteSetting<float> adjust_iaa_revenue2_multiplier{"adjust_iaa_revenue2_multiplier", 1.0f};
inline RemoteSetting<float> adjust_iap_custom2_multiplier{"adjust_iap_custom2_multiplier", 1.0f};
inline RemoteSetting<float> adjust_iap_net_ratio{"adjust_iap_net_ratio", 1.0f};
inline RemoteSetting<bool> enable_show_debug{"enable_show_debug", true};
inline RemoteSetting<int> native_ad_style_id{"native_ad_style_id", 0};

}  // namespace gabblo::RemoteConfig
