/*
 * Carries traffic between the sessions, each on its link's loop, and the rooms on theirs. A
 * request is checked against its budget on the link's loop, posted to the rooms' loop, queued by
 * address and served in a turn; its reply is posted back the same way. Pushes and closings start
 * on the rooms' loop, which holds the connection table, and are handed to the session's. Takes are
 * scored on other threads, and their results return by a post.
 */
#include "server/SocketRooms.h"

#include <algorithm>

#include "base/Log.h"
#include "protocol/OnlinePayload.h"

namespace gabblo {
namespace {

// Each turn serves every address waiting, so what an address's requests had matters for no longer than a turn or so.
constexpr double requestsHalfLife = 1;

}  // namespace

// `rooms` is given `this->content`, since the bare name would mean the parameter, already moved
// from.
SocketRooms::SocketRooms(EventLoop& loop, RoomContent content, const RoomRules& roomRules,
                         ConnectionRules connectionRules, unsigned scorerThreads)
    : loop(loop),
      content(std::move(content)),
      roomRules(roomRules),
      connectionRules(connectionRules),
      addressRequests(
          std::make_shared<AddressBuckets>(roomRules.requestsPerSecondPerAddress, roomRules.requestBurstPerAddress)),
      addressFrames(std::make_shared<AddressBuckets>(connectionRules.framesPerSecondPerAddress,
                                                     connectionRules.frameBurstPerAddress)),
      rooms(*this, this->content, roomRules, addressRequests),
      scorers(scorerThreads, static_cast<std::size_t>(roomRules.takesWaitingPerAddress), roomRules.scoringHalfLife),
      waiting(requestsHalfLife, SteadySeconds) {}

void SocketRooms::Tick() {
    // Set before the work, so the 50 ms count from the start of this tick and the work's own time
    // does not lengthen the period.
    nextTick = loop.After(std::chrono::milliseconds(50), [this] { Tick(); });
    rooms.Tick();
}

void SocketRooms::Accept(std::shared_ptr<Link> link, Census::Place& place, EventLoop& linkLoop, ReadTurns& turns) {
    const ConnectionId id = nextConnection++;
    rooms.Admit(id, place.Address());
    // The session's handlers run on the link's thread and hand over to this one what they allow; its replies go back.
    ServerSession::Handlers handlers;
    handlers.onEvent = [this, id, address = place.Address(), &linkLoop,
                        budget = std::make_shared<RequestBudget>(roomRules, addressRequests, place.Address())](
                           const std::string& event, const Json& arguments, const ServerSession::Reply& answer) {
        // A null answer acknowledges nothing, yet it stops the event counting as unanswered, which
        // would otherwise hold up the session's reading.
        if (event != roomRequestEvent) return answer(nullptr);
        if (!budget->Allow(arguments, answer, SteadySeconds())) return;
        ServerSession::Reply reply = [this, &linkLoop, answer](const Json& answered) {
            Hand(loop, linkLoop, [answer, answered] { answer(answered); });
        };
        Hand(linkLoop, loop, [this, id, address, arguments, reply = std::move(reply)]() mutable {
            // The connection may have gone while this was on its way, and `serve` looks again
            // because it may also go while queued.
            if (!connections.contains(id)) return;
            const Action serve = [this, id, arguments = std::move(arguments), reply] {
                if (connections.contains(id)) rooms.Serve(id, arguments, reply);
            };
            // Should `serve` raise after it has replied, this second reply does nothing: the
            // session takes one answer for an event.
            waiting.Push(address, serve, [reply] { reply({{"err", static_cast<int>(RoomError::BadRequest)}}); });
            // Three requests that arrive before the turn runs post it once.
            if (!std::exchange(isServing, true)) loop.Post([this] { ServeTurn(); });
        });
    };
    handlers.onEnd = [this, id] {
        // Posted even when both loops are the same: erasing at once could destroy the session
        // while its `End` is still running.
        loop.Post([this, id] {
            connections.erase(id);
            rooms.Disconnect(id);
        });
    };
    const Connection& connection =
        connections[id] = {std::make_shared<ServerSession>(linkLoop, connectionRules, std::move(handlers),
                                                           addressFrames, place.Address(), &turns),
                           &linkLoop, place.Reporter()};
    OnItsLoop(connection, [link = std::move(link)](ServerSession& session) mutable { session.Start(std::move(link)); });
}

void SocketRooms::OnItsLoop(const Connection& connection, std::function<void(ServerSession&)> action) {
    // The copied pointer keeps the session alive until the action has run, even if its table entry
    // is erased first.
    Hand(loop, *connection.loop, [session = connection.session, action = std::move(action)] { action(*session); });
}

void SocketRooms::Hand(EventLoop& from, EventLoop& to, Action action) {
    // On a shared loop the action has finished by the time this returns; otherwise it runs later.
    if (&from == &to) return action();
    to.Post(std::move(action));
}

// A turn at a time, so that reading what the others send goes on in between.
void SocketRooms::ServeTurn() {
    waiting.ServeTurn();
    // The flag stays set during the turn, so requests pushed meanwhile post nothing and are picked
    // up here.
    isServing = !waiting.IsEmpty();
    if (isServing) loop.Post([this] { ServeTurn(); });
}

void SocketRooms::ShutDown() {
    const Json farewell = OnlinePayload::BuildEnvelope(RoomCommand::ServerShutdown, Json::object());
    // The table is emptied first, so requests still queued find no connection and are skipped.
    for (const auto& [id, connection] : std::exchange(connections, {})) {
        OnItsLoop(connection, [farewell](ServerSession& session) {
            session.Emit(roomPushEvent, farewell);
            session.Close();
        });
    }
}

void SocketRooms::Push(ConnectionId connection, const Json& envelope) {
    if (const auto found = connections.find(connection); found != connections.end()) {
        OnItsLoop(found->second, [envelope](ServerSession& session) { session.Emit(roomPushEvent, envelope); });
    }
}

void SocketRooms::Drop(ConnectionId connection) {
    // `Close` does not lead to `onEnd`, so the entry has to be removed here.
    if (const auto dropped = connections.extract(connection)) {
        OnItsLoop(dropped.mapped(), [](ServerSession& session) { session.Close(); });
    }
}

void SocketRooms::Report(ConnectionId connection, Presence presence) {
    if (const auto found = connections.find(connection); found != connections.end()) found->second.report(presence);
}

bool SocketRooms::Score(const std::string& address, const AudioClip& sample, std::vector<std::uint8_t> clip,
                        std::function<void(std::optional<TakeScore>)> onScored) {
    // `sample` is held by reference and must outlive the scoring, while the clip is moved along.
    return scorers.Post(address, [this, &sample, clip = std::move(clip), onScored = std::move(onScored)]() mutable {
        // The round waits for this answer, so there is one whatever happens.
        std::optional<TakeScore> score;
        Log::Guarded([&] { score = ScoreTake(sample, clip); });
        loop.Post([score, onScored = std::move(onScored)] { onScored(score); });
    });
}

}  // namespace gabblo
