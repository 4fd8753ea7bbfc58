/*
 * Keeps the seats, settings and host of a room from its creation until a match can start. Requests
 * check the state and the sender, change the seats or settings, and end in `Announce`, which tells
 * the players and restarts the clock that `NextTick` reads. `Start` leads to `Starting` directly
 * or through `Filling`, in which `Tick` seats one bot at a time. The owner has to look at the
 * state after calls that can change it, since nothing here calls back.
 */
#include "server/rooms/Lobby.h"

#include <algorithm>

#include "base/Json.h"
#include "protocol/OnlinePayload.h"

namespace gabblo {

using namespace OnlinePayload;

Lobby::Lobby(const RoomContext& context, std::string code, RoomConfig config, ConnectionId creator, Profile profile,
             std::string address)
    : context(context),
      code(std::move(code)),
      config(std::move(config)),
      seats{{0, std::move(profile), creator, std::move(address)}},
      hostConnection(creator) {
    // Tells the creator the room's code and starts the idle clock.
    Announce();
}

RoomError Lobby::Join(ConnectionId connection, Profile profile, std::string address) {
    if (state != State::Waiting) return RoomError::RoomPlaying;
    if (IsFull()) return RoomError::RoomFull;
    if (profile.release != SeatOf(hostConnection).profile.release) return RoomError::VersionMismatch;

    seats.push_back({FirstFreeSeat(), std::move(profile), connection, std::move(address)});
    Announce({{RoomCommand::PlayerJoined, seats.back().ToJson()}});
    return RoomError::Ok;
}

void Lobby::Leave(ConnectionId connection) {
    const int number = SeatOf(connection).number;
    std::erase_if(seats, [&](const Seat& seat) { return seat.connection == connection; });
    // Seats are kept in ascending order, so the player with the lowest number becomes host. Bots
    // cannot hold a room open: with none but bots left it closes, and nobody remains to be told.
    const auto player = std::find_if(seats.begin(), seats.end(), [](const Seat& seat) { return !seat.isBot; });
    if (player == seats.end()) {
        state = State::Closed;
        return;
    }
    const Change left{RoomCommand::PlayerLeft, {{"seat", number}}};
    if (connection != hostConnection) return Announce({left});
    // Set before announcing, because `Announce` looks up the host's seat and the old host no
    // longer has one.
    hostConnection = *player->connection;
    Announce({left, {RoomCommand::HostChanged, {{"hostSeat", player->number}}}});
}

RoomError Lobby::SetReady(ConnectionId connection, const Json& data) {
    if (state != State::Waiting) return RoomError::RoomPlaying;
    if (!data.contains("ready") || !data["ready"].is_boolean()) return RoomError::BadRequest;

    Seat& seat = SeatOf(connection);
    seat.ready = data["ready"].get<bool>();
    Announce({{RoomCommand::ReadyChanged, {{"seat", seat.number}, {"ready", seat.ready}}}});
    return RoomError::Ok;
}

RoomError Lobby::SetConfig(ConnectionId connection, const Json& data) {
    if (const RoomError refusal = CheckHost(connection); refusal != RoomError::Ok) return refusal;
    if (data.size() != 1) return RoomError::BadRequest;

    // An unknown key or a value of the wrong type does not survive being read and written again.
    Json wanted = config.ToJson();
    wanted.update(data);
    const RoomConfig changed = RoomConfig::Read(wanted);
    if (changed.ToJson() != wanted || !changed.IsValid() || changed.maxSlots < std::ssize(seats)) {
        return RoomError::InvalidConfig;
    }

    config = changed;
    for (Seat& seat : seats) {
        // With `maxSlots` cut from 4 to 2, seats 0 and 3 become 0 and 1. A number below the new
        // maximum is always free, as the check above refuses a maximum smaller than the number
        // seated.
        if (seat.number >= config.maxSlots) seat.number = FirstFreeSeat();
    }
    Announce({{RoomCommand::ConfigChanged, {{"config", config.ToJson()}}}});
    return RoomError::Ok;
}

RoomError Lobby::Start(ConnectionId connection) {
    if (const RoomError refusal = CheckHost(connection); refusal != RoomError::Ok) return refusal;
    // The host need not be ready, since starting says as much.
    const bool allReady = std::all_of(seats.begin(), seats.end(),
                                      [&](const Seat& seat) { return seat.ready || seat.connection == connection; });
    if (!allReady || (std::ssize(seats) < minRoomSeats && !config.fillPlayers)) return RoomError::NotAllReady;

    // Filling is announced because the players go on watching the room; `Starting` is left for the
    // owner to act on.
    state = config.fillPlayers && !IsFull() ? State::Filling : State::Starting;
    if (state == State::Filling) Announce();
    return RoomError::Ok;
}

// Does nothing before its time, so calling it too often is harmless. While filling, each bot
// restarts the wait: 2 players in 4 slots get bots after one and two steps, and the state turns to
// `Starting` after the third. If somebody leaves meanwhile, the freed seat is filled as well.
void Lobby::Tick() {
    if (context.host.Now() < NextTick()) return;
    if (state == State::Waiting) return Close(roomTimedOutReason);
    if (state != State::Filling) return;

    if (IsFull()) {
        state = State::Starting;
    } else {
        seats.push_back(Seat::ForBot(FirstFreeSeat(), seats, context.content));
        Announce({{RoomCommand::PlayerJoined, seats.back().ToJson()}});
    }
}

double Lobby::NextTick() const {
    return changedAt + (state == State::Filling ? context.rules.fillStep : context.rules.idleRoom);
}

Seat& Lobby::SeatOf(ConnectionId connection) {
    return *std::find_if(seats.begin(), seats.end(), [&](const Seat& seat) { return seat.connection == connection; });
}

RoomError Lobby::CheckHost(ConnectionId connection) const {
    if (connection != hostConnection) return RoomError::NotHost;
    return state == State::Waiting ? RoomError::Ok : RoomError::RoomPlaying;
}

// The lowest gap: with 0 and 2 taken it is 1. It is below `maxSlots` as long as the room is not
// full.
int Lobby::FirstFreeSeat() const {
    int number = 0;
    while (std::any_of(seats.begin(), seats.end(), [&](const Seat& seat) { return seat.number == number; })) ++number;
    return number;
}

void Lobby::Announce(std::initializer_list<Change> changes) {
    // Any announced change, a player's ready flag included, puts off the idle timeout.
    changedAt = context.host.Now();
    for (const Change& change : changes) {
        for (const Seat& seat : seats) {
            if (seat.connection) context.host.Push(*seat.connection, BuildEnvelope(change.command, change.data));
        }
    }
    // Needed after a join, which appends: a newcomer given seat 1 beside 0 and 2 stands last until
    // now.
    std::sort(seats.begin(), seats.end(), [](const Seat& a, const Seat& b) { return a.number < b.number; });

    Json data{{"code", code},
              {"state", state == State::Filling ? fillingRoomState : "waiting"},
              {"hostSeat", SeatOf(hostConnection).number},
              {"config", config.ToJson()}};
    for (const Seat& seat : seats) data["seats"].push_back(seat.ToJson());
    for (const Seat& seat : seats) {
        // The one field that differs between receivers, overwritten in the shared object before
        // each push.
        data["mySeat"] = seat.number;
        if (seat.connection) context.host.Push(*seat.connection, BuildEnvelope(RoomCommand::RoomState, data));
    }
}

// The seats stay as they were, so the owner can still read who was here before it forgets the
// room.
void Lobby::Close(int reason) {
    state = State::Closed;
    for (const Seat& seat : seats) {
        if (seat.connection)
            context.host.Push(*seat.connection, BuildEnvelope(RoomCommand::RoomClosed, {{"reason", reason}}));
    }
}

}  // namespace gabblo
