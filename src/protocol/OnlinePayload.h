#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/JsonFwd.h"
#include "protocol/RoomCommand.h"
#include "protocol/RoomError.h"

/// Reads and builds the room protocol's data maps. "No map" and "no list" are JSON null, and any value that is no
/// object reads like an empty map, so reads can be chained without checks.
///
/// A namespace, so that the game can add what needs its own classes (the saved profile, avatars).
namespace gabblo::OnlinePayload {

/// Parallel: the sample packs of a room and their labels.
constexpr std::array<std::string_view, 1> PackIds{"random"};
constexpr std::array<std::string_view, 1> PackNames{"Random pack"};

std::optional<std::string> FindString(const Json& map, std::string_view key);
std::string GetString(const Json& map, std::string_view key, std::string_view fallback = {});

/// Any number, rounded with halves to even, or a whole number written as text, if it fits.
int GetInt(const Json& map, std::string_view key, int fallback);

bool GetBool(const Json& map, std::string_view key, bool fallback);

/// These return a reference into `map`, or to null when the member is missing or of another type.
const Json& GetDict(const Json& map, std::string_view key);
const Json& GetList(const Json& map, std::string_view key);

/// The key of a seat in a seat-keyed map.
inline std::string SeatKey(int seat) {
    return std::to_string(seat);
}

/// A seat's number in the seat-keyed map under `key`.
inline int GetSeatInt(const Json& map, std::string_view key, int seat, int fallback = 0) {
    return GetInt(GetDict(map, key), SeatKey(seat), fallback);
}

/// What a request or a push carries.
Json BuildEnvelope(RoomCommand command, Json data);

/// The profile of a request. It never reveals the player's coins.
Json BuildProfile(std::string_view name, std::string_view characterId, std::string_view appVersion);

/// What the player is told about a failed request.
std::string ErrorText(RoomError error);

std::string SeatStatusText(bool isHost, bool isReady, bool isConnected);

}  // namespace gabblo::OnlinePayload
