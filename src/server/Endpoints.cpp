/*
 * Answers the server's plain GETs by path, and lets remote configuration out only when it parses
 * as a JSON object.
 */
#include "server/Endpoints.h"

#include "base/Json.h"
#include "net/ServerPaths.h"

namespace gabblo {

HttpReply AnswerGet(std::string_view target, const RemoteConfigSource& remoteConfig) {
    // Without a '?', find gives npos and the whole target is the path.
    const std::string_view path = target.substr(0, target.find('?'));
    if (path == ServerPaths::internetProbe) return {.status = 204};
    if (path == ServerPaths::adsProbe) return {200, "<!doctype html><title>Gabblo</title>\n", "text/html"};
    if (path != ServerPaths::remoteConfig) return {404, "Not found\n"};

    // Asked for anew on each such request, so a change shows without a restart.
    std::optional<std::string> text = remoteConfig();
    if (!text || !IsJsonObject(*text)) return {500, "The remote configuration is missing or not a JSON object\n"};
    return {200, std::move(*text), "application/json"};
}

bool IsJsonObject(std::string_view text) {
    const std::optional<Json> value = ParseJson(text);
    return value && value->is_object();
}

}  // namespace gabblo
