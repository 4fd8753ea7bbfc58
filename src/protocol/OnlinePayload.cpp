/*
 * Reads fields from JSON that may lack them or hold another type, giving a fallback instead of
 * raising, and builds the outgoing envelope, the profile and the texts shown to players. The
 * readers look a key up through Member, which answers a missing one with a shared null, so a
 * single type test covers both absence and a wrong type. GetDict and GetList return that same
 * null, so lookups can be nested without checks between them.
 */
#include "protocol/OnlinePayload.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "base/Json.h"
#include "base/Text.h"

namespace gabblo::OnlinePayload {
namespace {

const Json none;

// A map that is not an object finds nothing, so null is read like an empty object.
const Json& Member(const Json& map, std::string_view key) {
    const auto found = map.find(key);
    return found == map.end() ? none : *found;
}

int ParseInt(std::string_view text, int fallback) {
    // from_chars accepts a minus but no plus, so one plus is removed: "+7" gives 7. "+-7" keeps
    // its plus and gives the fallback.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12a" stops at the letter and gives the fallback, as does a
    // number too large for int.
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

}  // namespace

std::optional<std::string> FindString(const Json& map, std::string_view key) {
    const Json& value = Member(map, key);
    return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

std::string GetString(const Json& map, std::string_view key, std::string_view fallback) {
    return FindString(map, key).value_or(std::string(fallback));
}

int GetInt(const Json& map, std::string_view key, int fallback) {
    const Json& value = Member(map, key);
    if (value.is_string()) return ParseInt(Text::Trim(value.get_ref<const std::string&>()), fallback);
    if (!value.is_number()) return fallback;

    const double rounded = std::nearbyint(value.get<double>());
    // Tested before the cast, which is undefined for a double outside the range of int. NaN fails
    // both comparisons and gives the fallback too.
    const bool fits = rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(rounded) : fallback;
}

bool GetBool(const Json& map, std::string_view key, bool fallback) {
    const Json& value = Member(map, key);
    return value.is_boolean() ? value.get<bool>() : fallback;
}

const Json& GetDict(const Json& map, std::string_view key) {
    const Json& value = Member(map, key);
    // The reference points into the given map, so it must not outlive it.
    return value.is_object() ? value : none;
}

const Json& GetList(const Json& map, std::string_view key) {
    const Json& value = Member(map, key);
    return value.is_array() ? value : none;
}

Json BuildEnvelope(RoomCommand command, Json data) {
    return {{"cmd", static_cast<int>(command)}, {"data", std::move(data)}};
}

Json BuildProfile(std::string_view name, std::string_view characterId, std::string_view appVersion) {
    return {{"name", name}, {"characterId", characterId}, {"coins", 0}, {"appVersion", appVersion}};
}

std::string ErrorText(RoomError error) {
    using enum RoomError;
    switch (error) {
        case Timeout: return "Request timed out";
        case ConnectFailed: return "Cannot connect to server";
        case BadUrl: return "Invalid server address";
        case Disconnected: return "Connection lost";
        case NotFound: return "Room not found";
        case RoomFull: return "Room is full";
        case RoomPlaying: return "Match already started";
        case NotHost: return "Only the host can do this";
        case InvalidConfig: return "Invalid room settings";
        case AlreadyInQueue: return "Already in queue";
        case NotAllReady: return "Not everyone is ready";
        // Errors without a text of their own show their number.
        default: return "Error " + std::to_string(static_cast<int>(error));
    }
}

std::string SeatStatusText(bool isHost, bool isReady, bool isConnected) {
    // Being host outranks being ready, so a host reads "Host" either way. A guest who is neither
    // ready nor connected reads "Not ready - Offline".
    const std::string status = isHost ? "Host" : isReady ? "Ready" : "Not ready";
    return isConnected ? status : status + " - Offline";
}

}  // namespace gabblo::OnlinePayload
