#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The two records that the native-ad SDK is initialised with. Field names are their JSON keys; times are milliseconds.
namespace gabblo {

struct KoviAdsRuntimeConfig {
    int count_show_inter = 1;
    int delay_show_inter = 15000;
    int delay_show_native_collapse = 5000;
    int time_out_load_inter = 5000;
    bool can_refresh_native = false;
    int time_refresh_native = 15000;
    bool can_refresh_native_icon = false;
    int time_refresh_native_icon = 30000;
    bool can_refresh_banner = false;
    int time_refresh_banner = 15000;
    int delay_show_close_native_full = 4000;
};

struct KoviNativeUiConfig {
    std::vector<std::string> background_color{"#F0F0F0", "#F0F0F0"};
    int ads_height_percent = 33;
    std::string title_color = "#212121";
    int title_font_size = 14;
    std::string description_color = "#212121";
    int description_font_size = 12;
    int cta_button_height = 48;
    std::vector<std::string> cta_button_color{"#0082FF", "#0082FF"};
    std::string cta_button_content_color = "#FFFFFF";
    int cta_button_content_font_size = 16;
};

/// The defaults above, overlaid with the remote texts as they are now. What cannot be read is logged and skipped.
KoviAdsRuntimeConfig GetKoviAdsRuntimeConfig();
KoviNativeUiConfig GetKoviNativeUiConfig();

/// Compact, with every field in its order.
std::string ToJson(KoviAdsRuntimeConfig config);
std::string ToJson(KoviNativeUiConfig config);

/// Whether it looks like one; it may still fail to parse.
bool IsJsonObject(const std::string& json);

/// No ad is refreshed more often than the networks allow.
inline constexpr std::int64_t KoviMinimumReloadIntervalMs = 15000;
std::int64_t ResolveKoviReloadInterval(std::int64_t configuredIntervalMs);

}  // namespace gabblo
