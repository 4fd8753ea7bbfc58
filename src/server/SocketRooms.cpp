#include "server/SocketRooms.h"

#include <algorithm>

#include "base/Log.h"
#include "protocol/OnlinePayload.h"

namespace gabblo {

SocketRooms::SocketRooms(EventLoop& loop, RoomContent content, const RoomRules& roomRules,
                         ConnectionRules connectionRules)
    : loop(loop),
      content(std::move(content)),
      connectionRules(connectionRules),
      rooms(*this, this->content, roomRules),
      // The network's thread needs little. More scorers than cores would only share them out.
      scorers(WorkerPool::UsableCores()) {}

void SocketRooms::Tick() {
    nextTick = loop.After(std::chrono::milliseconds(50), [this] { Tick(); });
    rooms.Tick();
}

void SocketRooms::Accept(std::shared_ptr<Link> link, Census::Place& place) {
    const ConnectionId id = nextConnection++;
    rooms.Admit(id, place.Address());
    place.isIdle = [this, id] { return !rooms.HasJoined(id); };
    ServerSession::Handlers handlers;
    handlers.onEvent = [this, id, address = place.Address()](const std::string& event, const Json& arguments,
                                                             const ServerSession::Reply& reply) {
        if (event != roomRequestEvent || !rooms.Allow(id, arguments, reply)) return;
        waiting.Push(address, [this, id, arguments, reply] {
            if (sessions.contains(id)) rooms.Serve(id, arguments, reply);
        });
        if (!std::exchange(isServing, true)) loop.Post([this] { ServeTurn(); });
    };
    handlers.onEnd = [this, id] {
        sessions.erase(id);
        rooms.Disconnect(id);
    };
    sessions[id] = std::make_shared<ServerSession>(loop, connectionRules, std::move(handlers));
    sessions[id]->Start(std::move(link));
}

// A turn at a time, so that reading what the others send goes on in between.
void SocketRooms::ServeTurn() {
    waiting.ServeTurn();
    isServing = !waiting.IsEmpty();
    if (isServing) loop.Post([this] { ServeTurn(); });
}

void SocketRooms::ShutDown() {
    for (const auto& [id, session] : std::exchange(sessions, {})) {
        session->Emit(roomPushEvent, OnlinePayload::BuildEnvelope(RoomCommand::ServerShutdown, Json::object()));
        session->Close();
    }
}

void SocketRooms::Push(ConnectionId connection, const Json& envelope) {
    if (sessions.contains(connection)) sessions[connection]->Emit(roomPushEvent, envelope);
}

void SocketRooms::Drop(ConnectionId connection) {
    if (const auto dropped = sessions.extract(connection)) dropped.mapped()->Close();
}

void SocketRooms::Score(const AudioClip& sample, std::vector<std::uint8_t> clip,
                        std::function<void(std::optional<TakeScore>)> onScored) {
    scorers.Post([this, &sample, clip = std::move(clip), onScored = std::move(onScored)]() mutable {
        // The round waits for this answer, so there is one whatever happens.
        std::optional<TakeScore> score;
        Log::Guarded([&] { score = ScoreTake(sample, clip); });
        loop.Post([score, onScored = std::move(onScored)] { onScored(score); });
    });
}

}  // namespace gabblo
