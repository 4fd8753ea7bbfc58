#pragma once

#include <string>
#include <string_view>

#include "base/JsonFwd.h"

namespace gabblo {

constexpr int minRoomSeats = 2;
constexpr int maxRoomSeats = 4;
constexpr int roomCodeLength = 6;

/// The "reason" of `RoomClosed` for a room that stood idle too long.
constexpr int roomTimedOutReason = 3;
/// The "mode" of a quick one-versus-one, which has two seats.
constexpr std::string_view quickMatchMode = "pvp";
constexpr int quickMatchSeats = 2;
/// The "state" of a room whose empty seats are being filled.
constexpr std::string_view fillingRoomState = "filling";
/// The "phase" of a resumed round that the client plays from its start.
constexpr std::string_view loadingPhase = "loading";

/// A room's settings.
struct RoomConfig {
    int maxSlots = maxRoomSeats;
    int rounds = 3;
    std::string packId = "random";
    bool fillPlayers = true;

    /// What is missing or of the wrong type reads as the default. Nothing is clamped.
    static RoomConfig Read(const Json& config);
    Json ToJson() const;

    /// Whether a server accepts it.
    bool IsValid() const;

    bool operator==(const RoomConfig&) const = default;
};

}  // namespace gabblo
