#pragma once

#include <optional>
#include <span>
#include <string>

#include "base/JsonFwd.h"
#include "server/rooms/RoomHost.h"

namespace gabblo {

struct Profile {
    std::string name;
    std::string characterId;
    std::string release;  ///< the first number of the application's version; only players of one release meet

    /// From a request's data, with the name made fit to show. None when it is missing or oversized.
    static std::optional<Profile> Read(const Json& requestData);
};

struct Seat {
    int number = 0;
    Profile profile;
    std::optional<ConnectionId> connection;  ///< none for a bot, and for a player who is gone
    std::string address;                     ///< whom the player's connection came from; empty for a bot
    bool isBot = false;
    bool ready = false;

    /// A bot whose name and character differ from those of `others`, as far as the content allows.
    static Seat ForBot(int number, std::span<const Seat> others, const RoomContent& content);

    /// Its entry in a list of seats.
    Json ToJson() const;
};

}  // namespace gabblo
