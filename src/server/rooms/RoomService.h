#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "protocol/RoomCommand.h"
#include "protocol/RoomError.h"
#include "server/RateLimiter.h"
#include "server/rooms/Lobby.h"
#include "server/rooms/RequestBudget.h"
#include "server/rooms/RoomShares.h"

namespace gabblo {

class Match;

/// All the rooms of a server, as a state machine that knows no sockets. It trusts nothing it is sent.
/// One thread at a time.
class RoomService {
public:
    /// Gets the acknowledgement map.
    using Reply = std::function<void(const Json&)>;

    /// `host` and `content` must outlive it. `addressRequests`, the address buckets of `RequestBudget`, may be shared
    /// with the threads that read the connections; none makes its own.
    RoomService(RoomHost& host, const RoomContent& content, const RoomRules& rules,
                std::shared_ptr<AddressBuckets> addressRequests = nullptr);
    RoomService(const RoomService&) = delete;

    /// Names the address whose shares a new connection counts against, before its first request. The shares of an
    /// address hold for all its connections; a connection never named shares the empty address with every other such.
    void Admit(ConnectionId connection, std::string address);

    /// Handles the arguments of a request event: the envelope and, for a take, its bytes as a JSON binary value.
    /// `reply` is called once: after the pushes that the request causes or, for a take, when it has been scored.
    /// It is the connection's `RequestBudget` and then `Serve`, for a host that serves each request as it comes.
    void Request(ConnectionId connection, const Json& arguments, const Reply& reply);

    /// Handles a request that its connection's `RequestBudget` has allowed, as `Request` does. A `Resume` with a wrong
    /// token is charged to the address's bucket here.
    void Serve(ConnectionId connection, const Json& arguments, const Reply& reply);

    /// The connection has ended.
    void Disconnect(ConnectionId connection);

    /// Applies every deadline that has passed, running only the rooms that have one. Call it several times a second.
    void Tick();

    int RoomCount() const { return static_cast<int>(lobbies.size() + matches.size()); }

private:
    struct Client {
        RequestBudget requests;
        std::string address;
        std::string roomCode;                    ///< empty outside a room
        std::optional<std::uint64_t> searching;  ///< its turn among the searchers; none when it is not searching
        Presence presence = Presence::Idle;      ///< as last reported to the host
    };

    struct Searcher {
        ConnectionId connection;
        Profile profile;
        double since;
    };

    /// Fills `answer` with the acknowledgement's data, if it has any.
    RoomError Handle(ConnectionId connection, RoomCommand command, const Json& data, Json& answer);
    RoomError HandleInRoom(ConnectionId connection, RoomCommand command, const Json& data);
    RoomError CreateRoom(ConnectionId connection, const Json& data, Json& answer);
    RoomError JoinRoom(ConnectionId connection, const Json& data, Json& answer);
    RoomError FindMatch(ConnectionId connection, const Json& data);
    RoomError Resume(ConnectionId connection, const Json& data, Json& answer);
    void SubmitClip(ConnectionId connection, const Json& data, const Json& arguments, const Reply& reply);

    /// Whether the connection's address has a guess left: a join or a resume that finds nothing that it may enter.
    bool MayGuess(ConnectionId connection) const;
    /// Takes one of its guesses.
    void Spend(ConnectionId connection);
    /// Whether the request is a `Resume` with the token of its seat.
    bool IsOwnSeat(RoomCommand command, const Json& data) const;
    RoomError CheckFreeToEnter(ConnectionId connection);
    /// Whether the connection's address may hold another room, besides `code` that it may already hold.
    RoomError CheckShare(ConnectionId connection, const std::string& code = {}) const;
    /// Whether there is space for another room, or it has been made by taking one, as `RoomShares::ToMakeWayFor` says.
    bool MakeSpaceFor(ConnectionId connection);
    void Take(const std::string& room);
    Client& ClientOf(ConnectionId connection);
    void LeaveRoom(ConnectionId connection);
    void EndSearch(ConnectionId connection);
    /// Tells the host what the connection is doing, if that has changed.
    void Report(ConnectionId connection);
    void StartQuickMatch(const Searcher& first, const std::optional<Searcher>& second);
    void Settle(std::string code);
    /// Files the room `code` under the time when it next needs a tick; none takes it out.
    void Schedule(const std::string& code, std::optional<double> at);
    /// Puts the connection in the room `code`, or in none when it is empty. Returns the room that it was in.
    std::string MoveTo(ConnectionId connection, std::string code);
    /// Takes every connection out of the room `code`.
    void Evict(const std::string& code);
    /// Forgets a connection, and its place in its room, if it is known.
    void Forget(ConnectionId connection);

    Lobby* LobbyOf(ConnectionId connection);
    Match* MatchOf(ConnectionId connection);
    bool HasSpace() const { return RoomCount() + std::ssize(searchers) < context.rules.maxRooms; }
    std::string NewCode() const;

    const RoomContext context;
    std::map<ConnectionId, Client> clients;
    std::map<std::string, std::set<ConnectionId>> members;  ///< by room code: the clients whose `roomCode` it is
    std::map<std::string, Lobby> lobbies;
    std::map<std::string, std::shared_ptr<Match>> matches;
    /// When each lobby and match next needs a tick, never later than its own `NextTick` says, so that a tick runs only
    /// the rooms that are due.
    std::map<std::string, double> dueAt;
    std::set<std::pair<double, std::string>> dueRooms;                 ///< the same, the soonest first
    std::map<std::uint64_t, Searcher> searchers;                       ///< by turn: the longest waiting first
    std::map<std::string, std::set<std::uint64_t>> searchesByRelease;  ///< turns
    std::uint64_t nextTurn = 0;
    std::map<std::string, RateLimiter> guesses;  ///< by address; a full bucket is forgotten
    const std::shared_ptr<AddressBuckets> addressRequests;
    /// An abandoned match is held until it is forgotten, so that hanging up frees nothing.
    RoomShares shares;
};

}  // namespace gabblo
