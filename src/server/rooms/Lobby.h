#pragma once

#include <string>
#include <vector>

#include "base/Json.h"
#include "protocol/RoomCommand.h"
#include "protocol/RoomConfig.h"
#include "protocol/RoomError.h"
#include "server/rooms/Seat.h"

namespace gabblo {

/// A custom room before its match. Every change is pushed to its players as a `RoomState`, after the push that names
/// the change alone for clients that follow those.
/// Operations that name a connection expect one that is seated here.
class Lobby {
public:
    enum class State { Waiting, Filling, Starting, Closed };

    /// `address` is whom the connection comes from.
    Lobby(const RoomContext& context, std::string code, RoomConfig config, ConnectionId creator, Profile profile,
          std::string address);

    RoomError Join(ConnectionId connection, Profile profile, std::string address);
    void Leave(ConnectionId connection);
    RoomError SetReady(ConnectionId connection, const Json& data);
    RoomError SetConfig(ConnectionId connection, const Json& data);
    RoomError Start(ConnectionId connection);

    /// Seats bots and times out.
    void Tick();
    /// When `Tick` next has something to do, on the host's clock, as long as nothing else changes the lobby.
    double NextTick() const;

    /// The "reason" of `RoomClosed` for a room given up to a newcomer while the server was full.
    static constexpr int givenUpReason = 0;
    /// Tells its players why, with a `RoomClosed`.
    void Close(int reason);

    /// At `Starting` the owner makes a match of it, and at `Closed` forgets it.
    State GetState() const { return state; }
    const RoomConfig& Config() const { return config; }
    /// In ascending order.
    const std::vector<Seat>& Seats() const { return seats; }
    Seat& SeatOf(ConnectionId connection);

private:
    RoomError CheckHost(ConnectionId connection) const;
    bool IsFull() const { return std::ssize(seats) >= config.maxSlots; }
    int FirstFreeSeat() const;
    struct Change {
        RoomCommand command;
        Json data;
    };
    void Announce(std::initializer_list<Change> changes = {});

    const RoomContext& context;
    const std::string code;
    RoomConfig config;
    std::vector<Seat> seats;
    ConnectionId hostConnection;
    State state = State::Waiting;
    double changedAt = 0;
};

}  // namespace gabblo
