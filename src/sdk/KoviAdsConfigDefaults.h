#pragma once

/// What the in-house native-ad SDK is initialised with unless remote configuration says otherwise.
namespace gabblo::KoviAdsConfigDefaults {

/// Seconds before a full-screen native ad shows its close button.
inline constexpr int DefaultCountToShowCloseAds = 3;

inline constexpr char DefaultAdsConfigJson[] =
    R"({"count_show_inter":1,"delay_show_inter":15000,"delay_show_native_collapse":5000,"time_out_load_inter":5000,)"
    R"("can_refresh_native":false,"time_refresh_native":15000,"can_refresh_banner":false,"time_refresh_banner":15000,)"
    R"("delay_show_close_native_full":4000})";

inline constexpr char DefaultConfigUiNativeJson[] =
    R"({"background_color":["#F0F0F0","#F0F0F0"],"ads_height_percent":33,"title_color":"#212121",)"
    R"("title_font_size":14,"description_color":"#212121","description_font_size":12,"cta_button_height":48,)"
    R"("cta_button_color":["#0082FF","#0082FF"],"cta_button_content_color":"#FFFFFF",)"
    R"("cta_button_content_font_size":16})";

}  // namespace gabblo::KoviAdsConfigDefaults
