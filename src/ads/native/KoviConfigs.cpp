/*
 * Builds the SDK's two start-up records from remote text and turns them back into JSON. One field
 * list per record, ForEachField, drives both directions, so reading and writing use the same keys
 * in the same order. Reading starts from the struct's defaults and replaces only what the remote
 * text supplies.
 */
#include "ads/native/KoviConfigs.h"

#include <algorithm>

#include "ads/native/RouteLog.h"
#include "base/Json.h"
#include "base/JsonRecord.h"
#include "base/Text.h"
#include "core/TypeName.h"
#include "core/config/RemoteConfig.h"

namespace gabblo {
namespace {

// A field missing from this list is neither read from remote text nor written by ToJson, so each
// new struct member needs a line here. The order of the lines is the order of the written JSON.
void ForEachField(KoviAdsRuntimeConfig& config, auto visit) {
    visit("count_show_inter", config.count_show_inter);
    visit("delay_show_inter", config.delay_show_inter);
    visit("delay_show_native_collapse", config.delay_show_native_collapse);
    visit("time_out_load_inter", config.time_out_load_inter);
    visit("can_refresh_native", config.can_refresh_native);
    visit("time_refresh_native", config.time_refresh_native);
    visit("can_refresh_native_icon", config.can_refresh_native_icon);
    visit("time_refresh_native_icon", config.time_refresh_native_icon);
    visit("can_refresh_banner", config.can_refresh_banner);
    visit("time_refresh_banner", config.time_refresh_banner);
    visit("delay_show_close_native_full", config.delay_show_close_native_full);
}

void ForEachField(KoviNativeUiConfig& config, auto visit) {
    visit("background_color", config.background_color);
    visit("ads_height_percent", config.ads_height_percent);
    visit("title_color", config.title_color);
    visit("title_font_size", config.title_font_size);
    visit("description_color", config.description_color);
    visit("description_font_size", config.description_font_size);
    visit("cta_button_height", config.cta_button_height);
    visit("cta_button_color", config.cta_button_color);
    visit("cta_button_content_color", config.cta_button_content_color);
    visit("cta_button_content_font_size", config.cta_button_content_font_size);
}

template <class Config>
Config ParseKoviConfig(const std::string& remoteJson) {
    Config config;
    // Text that is not in braces, an empty one included, gives the plain defaults without a log
    // line.
    if (!IsJsonObject(remoteJson)) return config;
    try {
        const JsonRecord remote = JsonRecord::Parse(remoteJson, "remote");
        ForEachField(config, [&]<class T>(const char* key, T& field) {
            // Lists have their own branch because they are read through AsList; a missing key
            // leaves the default list, and a present one replaces it whole instead of appending.
            if constexpr (std::same_as<T, std::vector<std::string>>) {
                if (const auto list = remote.Find(key)) field = list->template AsList<std::string>();
            } else {
                // The field's current value, still the default at this point, is passed as the
                // fallback.
                field = remote.Get(key, field);
            }
        });
    } catch (const DataError& error) {
        LogKoviRoute("{} remote json parse failed: {}", TypeName<Config>(), error.what());
    }
    // After an error midway, fields visited earlier keep their remote values and the rest keep
    // their defaults.
    return config;
}

std::string Serialise(auto& config) {
    // The ordered type keeps insertion order, where the plain json type would sort the keys.
    nlohmann::ordered_json json;
    ForEachField(config, [&](const char* key, const auto& field) { json[key] = field; });
    return json.dump();
}

}  // namespace

KoviAdsRuntimeConfig GetKoviAdsRuntimeConfig() {
    return ParseKoviConfig<KoviAdsRuntimeConfig>(RemoteConfig::ads_config);
}

KoviNativeUiConfig GetKoviNativeUiConfig() {
    return ParseKoviConfig<KoviNativeUiConfig>(RemoteConfig::config_ui_native);
}

std::string ToJson(KoviAdsRuntimeConfig config) {
    return Serialise(config);
}

std::string ToJson(KoviNativeUiConfig config) {
    return Serialise(config);
}

// Looks only at the outer characters after trimming: " {oops} " passes, "[1]" and an empty text do
// not.
bool IsJsonObject(const std::string& json) {
    const std::string trimmed = Text::Trim(json);
    return trimmed.starts_with('{') && trimmed.ends_with('}');
}

std::int64_t ResolveKoviReloadInterval(std::int64_t configuredIntervalMs) {
    // For example 5000 becomes 15000, as do zero and negative values, while 30000 stays.
    return std::max(KoviMinimumReloadIntervalMs, configuredIntervalMs);
}

}  // namespace gabblo
