#pragma once

#include <string>
#include <string_view>

/// What a game server offers over plain GET, below its base address.
namespace gabblo::ServerPaths {

/// 200 with one JSON object: remote-configuration keys and their values.
constexpr std::string_view remoteConfig = "/remote-config.json";
/// 204 with no content.
constexpr std::string_view internetProbe = "/generate_204";
/// 200 with a small page, in place of the ad network's own.
constexpr std::string_view adsProbe = "/mads/static/sdk/native/sdk-core-v40.html";

/// The address of one of these paths; `serverUrl` may end in a slash.
inline std::string At(std::string serverUrl, std::string_view path) {
    if (serverUrl.ends_with('/')) serverUrl.pop_back();
    return serverUrl.append(path);
}

}  // namespace gabblo::ServerPaths
