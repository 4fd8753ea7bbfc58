/*
 * Keeps the lobbies, matches and searches of a server and moves connections between them. A
 * request passes its connection's budget and then Serve, which picks a handler by command; Settle
 * then brings the room tables, the address shares and the tick schedule into line with the state
 * that the room has reached. Tick does the same for rooms whose deadline has come. A client's room
 * code and the members of that room state one fact twice, so they must change together. A
 * connection must have come through Admit or Request before Serve, as the handlers look it up with
 * at, which throws for an unknown one.
 */
#include "server/rooms/RoomService.h"

#include <algorithm>
#include <charconv>

#include "base/Json.h"
#include "base/Random.h"
#include "base/Text.h"
#include "protocol/OnlinePayload.h"
#include "server/rooms/Match.h"

namespace gabblo {

using namespace OnlinePayload;
using enum RoomError;

namespace {

bool HasSeatFrom(const std::vector<Seat>& seats, const std::string& address) {
    return std::any_of(seats.begin(), seats.end(),
                       [&](const Seat& seat) { return !seat.isBot && seat.address == address; });
}

// The command and its data; none and null when there is no envelope.
std::pair<RoomCommand, const Json&> ReadEnvelope(const Json& arguments) {
    // Static because the pair holds a reference, which must outlive the call.
    static const Json none;
    if (!arguments.is_array() || arguments.empty()) return {RoomCommand::None, none};
    // A number that no command has is still cast; it falls to the default in Handle and is
    // answered with BadRequest.
    return {static_cast<RoomCommand>(GetInt(arguments[0], "cmd", 0)), GetDict(arguments[0], "data")};
}

// No code has a space in it.
constexpr std::string_view searchKey = "search ";

// A search counts against an address as a room does, so it needs a key in the shares: connection 7
// searches as "search 7".
std::string SearchKey(ConnectionId connection) {
    return std::string(searchKey) + std::to_string(connection);
}

// Whose search the room is; none for a room that is no search.
std::optional<ConnectionId> SearcherOf(std::string_view room) {
    if (!room.starts_with(searchKey)) return std::nullopt;
    room.remove_prefix(searchKey.size());
    ConnectionId connection = 0;
    const auto [end, error] = std::from_chars(room.data(), room.data() + room.size(), connection);
    // The whole rest must be the number: "search 7" gives 7, while "search 7x" and "search " give
    // none.
    if (error != std::errc() || end != room.data() + room.size()) return std::nullopt;
    return connection;
}

// The data key is left out when the handler filled in nothing, as it does on a refusal.
Json BuildAck(RoomError error, Json data = nullptr) {
    Json ack{{"err", static_cast<int>(error)}};
    if (!data.is_null()) ack["data"] = std::move(data);
    return ack;
}

}  // namespace

// In the initializers `addressRequests` means the parameter, so both the test and the move act on
// what the caller passed.
RoomService::RoomService(RoomHost& host, const RoomContent& content, const RoomRules& rules,
                         std::shared_ptr<AddressBuckets> addressRequests)
    : context{host, content, rules},
      addressRequests(addressRequests ? std::move(addressRequests)
                                      : std::make_shared<AddressBuckets>(rules.requestsPerSecondPerAddress,
                                                                         rules.requestBurstPerAddress)) {}

void RoomService::Admit(ConnectionId connection, std::string address) {
    Client& client = ClientOf(connection);
    // Built before the next line moves the address away. It replaces the budget for the empty
    // address that ClientOf gives a new connection.
    client.requests = RequestBudget(context.rules, addressRequests, address);
    client.address = std::move(address);
}

void RoomService::Request(ConnectionId connection, const Json& arguments, const Reply& reply) {
    // ClientOf also makes an unknown connection known, which Serve relies on.
    if (ClientOf(connection).requests.Allow(arguments, reply, context.host.Now())) Serve(connection, arguments, reply);
}

void RoomService::Serve(ConnectionId connection, const Json& arguments, const Reply& reply) {
    if (!arguments.is_array() || arguments.empty()) return reply(BuildAck(BadRequest));
    const auto [command, data] = ReadEnvelope(arguments);
    // A take may be answered long after this returns, so SubmitClip gets the reply itself. The
    // other commands are answered below once their handler is done, which puts its pushes ahead of
    // the acknowledgement.
    if (command == RoomCommand::SubmitClip) return SubmitClip(connection, data, arguments, reply);

    Json answer;
    const RoomError error = Handle(connection, command, data, answer);
    reply(BuildAck(error, std::move(answer)));
}

void RoomService::Disconnect(ConnectionId connection) {
    if (!clients.contains(connection)) return;
    EndSearch(connection);
    // A match is told of a lost connection, so that the seat can be taken up again through Resume;
    // a lobby seat is simply left.
    if (Match* match = MatchOf(connection)) {
        match->Disconnect(connection);
        Settle(clients.at(connection).roomCode);
    } else {
        LeaveRoom(connection);
    }
    // Last, because the steps above still look the client up.
    Forget(connection);
}

void RoomService::Tick() {
    // Turns grow with time, so the first searcher has waited longest and the loop may stop at the
    // first whose wait is not over. With a wait of 10, a search begun at 100 is due at 110
    // exactly.
    while (!searchers.empty() && context.host.Now() >= searchers.begin()->second.since + context.rules.quickMatchWait) {
        // A copy, since EndSearch erases the entry.
        const Searcher searcher = searchers.begin()->second;
        EndSearch(searcher.connection);
        // No rival came in time, so the other seat goes to a bot.
        StartQuickMatch(searcher, std::nullopt);
    }
    // Each room at most once, as it stood when the tick began.
    std::vector<std::string> due;
    // The codes are copied out because Settle takes entries from `dueRooms` and files new ones,
    // which must not happen during a walk over it.
    for (auto next = dueRooms.begin(); next != dueRooms.end() && next->first <= context.host.Now(); ++next) {
        due.push_back(next->second);
    }
    for (const std::string& code : due) {
        // The room may have gone since its code was copied, so both maps are searched again. If
        // neither has it, Settle just clears its shares and its deadline.
        if (const auto lobby = lobbies.find(code); lobby != lobbies.end()) lobby->second.Tick();
        if (const auto match = matches.find(code); match != matches.end()) match->second->Tick();
        Settle(code);
    }
    // A full bucket allows what a missing one does, so dropping it changes no answer of MayGuess
    // and keeps the map small.
    std::erase_if(guesses, [&](const auto& entry) { return entry.second.IsFull(context.host.Now()); });
}

RoomError RoomService::Handle(ConnectionId connection, RoomCommand command, const Json& data, Json& answer) {
    switch (command) {
        case RoomCommand::CreateRoom: return CreateRoom(connection, data, answer);
        case RoomCommand::JoinRoom: return MayGuess(connection) ? JoinRoom(connection, data, answer) : RateLimited;
        case RoomCommand::FindMatch: return FindMatch(connection, data);
        case RoomCommand::Resume: return Resume(connection, data, answer);
        // Cancelling without a search is no error, as EndSearch does nothing then.
        case RoomCommand::CancelFind: EndSearch(connection); return Ok;
        case RoomCommand::LeaveRoom:
        case RoomCommand::SetConfig:
        case RoomCommand::SetReady:
        case RoomCommand::StartMatch:
        case RoomCommand::RoundLoaded: return HandleInRoom(connection, command, data);
        default: return BadRequest;
    }
}

RoomError RoomService::HandleInRoom(ConnectionId connection, RoomCommand command, const Json& data) {
    const std::string code = clients.at(connection).roomCode;
    if (code.empty()) return NotInRoom;
    if (command == RoomCommand::LeaveRoom) {
        LeaveRoom(connection);
        return Ok;
    }
    if (Match* match = MatchOf(connection)) {
        if (command != RoomCommand::RoundLoaded) return RoomPlaying;
        const RoomError result = match->RoundLoaded(connection, GetInt(data, "round", 0));
        // The match may have a new deadline now, and must be filed under it or its tick could come
        // late.
        Schedule(code, match->NextTick());
        return result;
    }

    // A room code that is set and names no match must name a lobby, or at throws. Evict keeps this
    // true by clearing the codes of a room that goes.
    Lobby& lobby = lobbies.at(code);
    // Stays so for RoundLoaded, which has no meaning in a lobby.
    RoomError result = BadRequest;
    if (command == RoomCommand::SetConfig) result = lobby.SetConfig(connection, data);
    if (command == RoomCommand::SetReady) result = lobby.SetReady(connection, data);
    if (command == RoomCommand::StartMatch) result = lobby.Start(connection);
    // A lobby that is starting becomes a match here, and a closed one goes, so `lobby` must not be
    // used afterwards.
    Settle(code);
    return result;
}

RoomError RoomService::CreateRoom(ConnectionId connection, const Json& data, Json& answer) {
    const std::optional<Profile> profile = Profile::Read(data);
    const RoomConfig config = RoomConfig::Read(GetDict(data, "config"));
    if (!profile) return BadRequest;
    if (!config.IsValid()) return InvalidConfig;
    if (const RoomError refusal = CheckFreeToEnter(connection); refusal != Ok) return refusal;
    if (const RoomError refusal = CheckShare(connection); refusal != Ok) return refusal;
    // The last check, because it may take a room from others, which must not happen for a request
    // that is then refused.
    if (!MakeSpaceFor(connection)) return ServerBusy;

    const std::string code = NewCode();
    lobbies.try_emplace(code, context, code, config, connection, *profile, clients.at(connection).address);
    MoveTo(connection, code);
    Settle(code);
    answer = {{"code", code}, {"seat", 0}};
    return Ok;
}

RoomError RoomService::JoinRoom(ConnectionId connection, const Json& data, Json& answer) {
    const std::optional<Profile> profile = Profile::Read(data);
    if (!profile) return BadRequest;
    if (const RoomError refusal = CheckFreeToEnter(connection); refusal != Ok) return refusal;

    // Codes are made of capitals and digits, so one typed in small letters is found too.
    const std::string code = Text::ToUpper(GetString(data, "code"));
    if (!lobbies.contains(code)) {
        const auto match = matches.find(code);
        // Hearing that a match is under way tells a stranger as much as a room to join would.
        if (match == matches.end() || !match->second->HasSeatFrom(clients.at(connection).address)) Spend(connection);
        return match == matches.end() ? NotFound : RoomPlaying;
    }
    // The code is passed because another player from an address already in this lobby adds no room
    // to its count. Joining makes no new room, so no space has to be made either.
    if (const RoomError refusal = CheckShare(connection, code); refusal != Ok) return refusal;
    Lobby& lobby = lobbies.at(code);
    if (const RoomError refusal = lobby.Join(connection, *profile, clients.at(connection).address); refusal != Ok) {
        return refusal;
    }

    // Only after Join has accepted the player, so that a refusal leaves the connection in no room.
    MoveTo(connection, code);
    // The seat is read before Settle, which may erase the lobby.
    answer = {{"code", code}, {"seat", lobby.SeatOf(connection).number}};
    Settle(code);
    return Ok;
}

RoomError RoomService::FindMatch(ConnectionId connection, const Json& data) {
    const std::optional<Profile> profile = Profile::Read(data);
    if (!profile) return BadRequest;
    if (const RoomError refusal = CheckFreeToEnter(connection); refusal != Ok) return refusal;
    if (const RoomError refusal = CheckShare(connection); refusal != Ok) return refusal;

    const Searcher searcher{connection, *profile, context.host.Now()};
    // Players are paired only within one release.
    if (const auto rivals = searchesByRelease.find(profile->release); rivals != searchesByRelease.end()) {
        // The lowest turn has waited longest. The set is never empty, because EndSearch erases it
        // with its last turn. The searcher is copied, as EndSearch erases its entry and may erase
        // `rivals` too.
        const Searcher first = searchers.at(*rivals->second.begin());
        EndSearch(first.connection);
        // The new match replaces the search just ended, so the total that HasSpace counts is no
        // higher than before and no space is needed.
        StartQuickMatch(first, searcher);
        return Ok;
    }
    if (!MakeSpaceFor(connection)) return ServerBusy;
    // The turn goes into the searchers, the set of its release and the client, and the search into
    // the shares. EndSearch has to undo all four.
    const std::uint64_t turn = nextTurn++;
    searchers.emplace(turn, searcher);
    searchesByRelease[profile->release].insert(turn);
    clients.at(connection).searching = turn;
    shares.Set(SearchKey(connection), {clients.at(connection).address});
    Report(connection);
    return Ok;
}

RoomError RoomService::Resume(ConnectionId connection, const Json& data, Json& answer) {
    if (!IsOwnSeat(RoomCommand::Resume, data)) {
        // Asking about codes, as a join does; only the rooms can tell.
        const double cost = context.rules.CostOf(RoomCommand::Resume);
        if (!addressRequests->Allow(clients.at(connection).address, context.host.Now(), cost) ||
            !MayGuess(connection)) {
            return RateLimited;
        }
        Spend(connection);
        return matches.contains(GetString(data, "code")) ? SessionExpired : NotFound;
    }
    const std::string code = GetString(data, "code");
    const int seat = GetInt(data, "seat", -1);
    // IsOwnSeat has just found a match under this code, so at succeeds.
    Match& match = *matches.at(code);
    // Each is a snapshot and the round's pushes. The seat's own bucket bounds them, and no neighbour can spend it.
    if (!match.TakeResume(seat)) return RateLimited;

    // The old connection may be dead without anyone having noticed yet.
    // The seat's own connection asking again is told where the match stands, and the others hear nothing of it.
    const std::optional<ConnectionId> previous = match.ConnectionAt(seat);
    // Also true of a seat with no connection, since an empty optional equals no value. A
    // connection already in the seat skips the check, which would refuse it for being in a running
    // match.
    if (previous != connection) {
        if (const RoomError refusal = CheckFreeToEnter(connection); refusal != Ok) return refusal;
    }
    if (previous && previous != connection) {
        match.Disconnect(*previous);
        // Forgotten before it is dropped, so that a Disconnect for it finds no client and leaves
        // the resumed seat alone.
        Forget(*previous);
        context.host.Drop(*previous);
    }

    MoveTo(connection, code);
    answer = match.Resume(connection, seat);
    // With a player connected again, the match no longer counts as abandoned in the shares.
    Settle(code);
    return Ok;
}

void RoomService::SubmitClip(ConnectionId connection, const Json& data, const Json& arguments, const Reply& reply) {
    Match* match = MatchOf(connection);
    // A player in a lobby sent a take at the wrong time; one outside has no room to send it to.
    if (!match) return reply(BuildAck(LobbyOf(connection) ? BadRequest : NotInRoom));
    if (arguments.size() < 2 || !arguments[1].is_binary()) return reply(BuildAck(BadRequest));
    // The match ticks itself once the take is scored, and then is due a tick here, which files it anew.
    match->Submit(connection, GetInt(data, "round", 0), arguments[1].get_binary(),
                  [this, reply, code = clients.at(connection).roomCode](RoomError result) {
                      reply(BuildAck(result));
                      // By the time the score comes, the player may have left and the match may be
                      // forgotten. Hence the copied code and the new lookup.
                      if (matches.contains(code)) Schedule(code, context.host.Now());
                  });
}

// Refused whatever it would find, or a refusal would tell which codes exist.
bool RoomService::MayGuess(ConnectionId connection) const {
    const auto bucket = guesses.find(clients.at(connection).address);
    // No bucket means that no guess was spent, or that all have come back and Tick dropped it.
    return bucket == guesses.end() || bucket->second.Has(context.host.Now());
}

void RoomService::Spend(ConnectionId connection) {
    const RateLimiter full(context.rules.guessesPerSecond, context.rules.guessBurst);
    // A bucket that exists is kept; the full one serves only an address that has none. The result
    // of Allow is not needed, as MayGuess was asked before.
    guesses.try_emplace(clients.at(connection).address, full).first->second.Allow(context.host.Now());
}

// The right token is no guess, and answering it tells nothing that its owner does not know.
bool RoomService::IsOwnSeat(RoomCommand command, const Json& data) const {
    if (command != RoomCommand::Resume) return false;
    const auto match = matches.find(GetString(data, "code"));
    return match != matches.end() && match->second->MayResume(GetInt(data, "seat", -1), GetString(data, "token"));
}

// A finished match is no obstacle: it is left here.
RoomError RoomService::CheckFreeToEnter(ConnectionId connection) {
    // Asks whether there is a turn, not what it is, so the first turn, 0, counts as well.
    if (clients.at(connection).searching) return AlreadyInQueue;
    if (LobbyOf(connection)) return BadRequest;
    if (const Match* match = MatchOf(connection); match && !match->IsFinished()) return RoomPlaying;
    // Reached from a finished match or from no room at all; in the second case nothing changes.
    LeaveRoom(connection);
    return Ok;
}

RoomError RoomService::CheckShare(ConnectionId connection, const std::string& code) const {
    const std::string& address = clients.at(connection).address;
    // With the default empty code no lobby is found, and the count alone decides.
    if (lobbies.contains(code) && HasSeatFrom(lobbies.at(code).Seats(), address)) return Ok;
    // With a limit of 3, an address that holds 2 may have one more and one that holds 3 is
    // refused.
    return shares.HeldBy(address) < context.rules.maxRoomsPerAddress ? Ok : ServerBusy;
}

// While the rooms are full, a newcomer takes a room of addresses that each hold two more than its own.
bool RoomService::MakeSpaceFor(ConnectionId connection) {
    if (HasSpace()) return true;
    // The callers have passed CheckFreeToEnter, so the newcomer is in no room or search that could
    // be taken, and its client stays valid.
    const std::optional<std::string> room = shares.ToMakeWayFor(clients.at(connection).address);
    if (!room) return false;
    Take(*room);
    return true;
}

// Its players hear of it as of a room closed, or as a lost connection that cannot be resumed.
void RoomService::Take(const std::string& room) {
    if (const auto lobby = lobbies.find(room); lobby != lobbies.end()) {
        lobby->second.Close(Lobby::givenUpReason);
        // Settle erases the closed lobby, evicts its members and clears its shares and deadline.
        return Settle(room);
    }
    std::vector<ConnectionId> players;
    if (const auto match = matches.find(room); match != matches.end()) {
        // Read before the match is erased; the connections are dropped only after the tables no
        // longer know the room.
        players = match->second->Connections();
        matches.erase(match);
        Schedule(room, std::nullopt);
        Evict(room);
    } else if (const std::optional<ConnectionId> searcher = SearcherOf(room)) {
        players = {*searcher};
        EndSearch(*searcher);
    }
    for (const ConnectionId player : players) {
        Forget(player);
        context.host.Drop(player);
    }
    // Needed for a match; EndSearch has already done it for a search.
    shares.Set(room, {});
}

RoomService::Client& RoomService::ClientOf(ConnectionId connection) {
    if (const auto found = clients.find(connection); found != clients.end()) return found->second;
    // Clients are added nowhere else. Until Admit names an address, the budget counts against the
    // empty one.
    return clients.try_emplace(connection, Client{RequestBudget(context.rules, addressRequests, {})}).first->second;
}

void RoomService::LeaveRoom(ConnectionId connection) {
    // The room is told while the client's code still leads to it. Then the client moves out, and
    // the room is settled without it.
    if (Lobby* lobby = LobbyOf(connection)) lobby->Leave(connection);
    if (Match* match = MatchOf(connection)) match->Leave(connection);
    if (const std::string code = MoveTo(connection, {}); !code.empty()) Settle(code);
}

void RoomService::EndSearch(ConnectionId connection) {
    const auto client = clients.find(connection);
    if (client == clients.end() || !client->second.searching) return;
    // Cleared before Report runs below, which would otherwise still see a search.
    const std::uint64_t turn = *std::exchange(client->second.searching, std::nullopt);
    const auto searcher = searchers.find(turn);
    const auto rivals = searchesByRelease.find(searcher->second.profile.release);
    rivals->second.erase(turn);
    if (rivals->second.empty()) searchesByRelease.erase(rivals);
    // Erased after its release has been used to find the set.
    searchers.erase(searcher);
    shares.Set(SearchKey(connection), {});
    Report(connection);
}

void RoomService::Report(ConnectionId connection) {
    Client& client = clients.at(connection);
    Presence presence = Presence::Idle;
    if (matches.contains(client.roomCode)) {
        presence = Presence::InMatch;
    } else if (!client.roomCode.empty() || client.searching) {
        // A search is shown to the host as being in a room.
        presence = Presence::InRoom;
    }
    // Stores the new presence and compares the old one, so that the host hears only of changes.
    if (std::exchange(client.presence, presence) != presence) context.host.Report(connection, presence);
}

void RoomService::StartQuickMatch(const Searcher& first, const std::optional<Searcher>& second) {
    const auto seatOf = [&](int number, const Searcher& searcher) {
        return Seat{number, searcher.profile, searcher.connection, clients.at(searcher.connection).address};
    };
    Match::Setup setup{.code = NewCode(), .seats = {seatOf(0, first)}, .isQuickMatch = true};
    // The bot is given the seats so far, to avoid the player's name and character.
    setup.seats.push_back(second ? seatOf(1, *second) : Seat::ForBot(1, setup.seats, context.content));
    for (const Seat& seat : setup.seats) {
        if (seat.connection) MoveTo(*seat.connection, setup.code);
    }
    matches.emplace(setup.code, std::make_shared<Match>(context, setup));
    // MoveTo reported these players before the match existed, so as in a room. Now that their code
    // names a match, they are reported as in one.
    for (const Seat& seat : setup.seats) {
        if (seat.connection) Report(*seat.connection);
    }
    Settle(setup.code);
}

// Turns a lobby that is starting into a match, forgets a room that is over, and counts who holds it now. The code is a
// copy: its room may go.
void RoomService::Settle(std::string code) {
    // These stay empty when the room is gone, and that is what takes it out of the shares and the
    // schedule at the end.
    std::vector<std::string> holders;
    bool isAbandoned = false;
    std::optional<double> next;
    if (const auto found = lobbies.find(code); found != lobbies.end()) {
        const Lobby& lobby = found->second;
        if (lobby.GetState() == Lobby::State::Starting) {
            // The match keeps the lobby's code, so its members stay where they are and only their
            // presence changes.
            matches[code] = std::make_shared<Match>(context, Match::Setup{code, lobby.Seats(), lobby.Config().rounds});
            lobbies.erase(found);
            if (const auto room = members.find(code); room != members.end()) {
                for (const ConnectionId member : room->second) Report(member);
            }
            // The lobby is erased, so this second run takes the match branch and files its holders
            // and deadline.
            return Settle(code);
        }
        if (lobby.GetState() == Lobby::State::Closed) {
            lobbies.erase(found);
            Evict(code);
        } else {
            for (const Seat& seat : lobby.Seats()) {
                if (!seat.isBot) holders.push_back(seat.address);
            }
            next = lobby.NextTick();
        }
    } else if (const auto match = matches.find(code); match != matches.end()) {
        if (match->second->CanBeForgotten()) {
            for (const ConnectionId straggler : match->second->Stragglers()) {
                Forget(straggler);
                context.host.Drop(straggler);
            }
            matches.erase(match);
            Evict(code);
        } else {
            holders = match->second->Holders();
            isAbandoned = match->second->Connections().empty();
            next = match->second->NextTick();
        }
    }
    // Two players from one address hold the room once: B, A, B becomes A, B. The fixed order also
    // lets the shares see by comparison that nothing has changed.
    std::sort(holders.begin(), holders.end());
    holders.erase(std::unique(holders.begin(), holders.end()), holders.end());
    shares.Set(code, std::move(holders), isAbandoned);
    Schedule(code, next);
}

void RoomService::Schedule(const std::string& code, std::optional<double> at) {
    // `dueRooms` is ordered by time, so the old time must be looked up here to find the entry. A
    // room refiled from 12.0 to 10.5 loses the pair with 12.0 and gains one with 10.5.
    if (const auto filed = dueAt.find(code); filed != dueAt.end()) {
        dueRooms.erase({filed->second, code});
        dueAt.erase(filed);
    }
    if (!at) return;
    dueAt.emplace(code, *at);
    dueRooms.emplace(*at, code);
}

std::string RoomService::MoveTo(ConnectionId connection, std::string code) {
    std::string& current = clients.at(connection).roomCode;
    // Outside a room `current` is empty, and no entry has that key. Moving to the same room takes
    // the connection out and puts it back.
    if (const auto room = members.find(current); room != members.end()) {
        room->second.erase(connection);
        if (room->second.empty()) members.erase(room);
    }
    if (!code.empty()) members[code].insert(connection);
    std::string previous = std::exchange(current, std::move(code));
    // After the code is set, since the presence is judged by it.
    Report(connection);
    return previous;
}

void RoomService::Evict(const std::string& code) {
    // Taking the whole set out of the map first means that nothing done while reporting can
    // disturb the walk.
    if (const auto room = members.extract(code)) {
        for (const ConnectionId member : room.mapped()) {
            clients.at(member).roomCode.clear();
            Report(member);
        }
    }
}

void RoomService::Forget(ConnectionId connection) {
    if (!clients.contains(connection)) return;
    // Must come before the erase, or Evict would later meet a member without a client. A search
    // must have been ended already, as only the client knows its turn.
    MoveTo(connection, {});
    clients.erase(connection);
}

// Null when the connection is in no lobby. The pointer holds only until the lobby is erased, which
// Settle may do.
Lobby* RoomService::LobbyOf(ConnectionId connection) {
    const auto found = lobbies.find(clients.at(connection).roomCode);
    return found == lobbies.end() ? nullptr : &found->second;
}

Match* RoomService::MatchOf(ConnectionId connection) {
    const auto found = matches.find(clients.at(connection).roomCode);
    return found == matches.end() ? nullptr : found->second.get();
}

std::string RoomService::NewCode() const {
    // Without I, L, O, 0 and 1, which are misread.
    constexpr std::string_view alphabet = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";
    std::string code(roomCodeLength, ' ');
    // Both maps are asked, because a match keeps the code of the lobby it came from.
    do {
        for (char& c : code) c = Random::Pick(alphabet);
    } while (lobbies.contains(code) || matches.contains(code));
    return code;
}

}  // namespace gabblo
