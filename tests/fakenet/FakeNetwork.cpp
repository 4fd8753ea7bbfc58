/*
 * Answers web requests, look-ups and sockets in memory, on a virtual clock. A web answer is
 * settled when the request is made and delivered by a cancellable timer one round trip later.
 * Sockets become `FakeConnection`s in front of a single `RoomService`, which calls back through
 * `Push` and `Drop` with the connection's id, its index in `connections`. The game's sockets and
 * those of `RoomPlayer`s share these ids, but only the game's are listed in `gameConnections`.
 */
#include "fakenet/FakeNetwork.h"

#include <algorithm>

#include "net/Url.h"
#include "protocol/OnlinePayload.h"
#include "protocol/RoomAnswers.h"
#include "server/Endpoints.h"

namespace gabblo {

void FakeNetwork::SetOffline(bool offline) {
    reachability = offline ? Reachability::NotReachable : Reachability::ViaLocalNetwork;
    // Only the game's own sockets are cut; `RoomPlayer`s are on other devices and stay connected.
    for (FakeConnection* connection : gameConnections) {
        if (offline && connection->IsOpen()) connection->Cut();
    }
}

int FakeNetwork::CountRequests(std::string_view part) const {
    return static_cast<int>(std::count_if(webRequests.begin(), webRequests.end(), [&](const WebRequest& request) {
        return request.url.find(part) != std::string::npos;
    }));
}

const RoomContent& FakeNetwork::Content() {
    static const RoomContent content = RoomContent::Load();
    return content;
}

RoomService& FakeNetwork::Rooms() {
    if (!rooms) {
        // The cast has to be made here: `RoomHost` is a private base, so `make_unique` could not
        // convert to it. `rooms` must be set before `TickRooms`, which uses it and starts a chain
        // of ticks that must exist only once.
        rooms = std::make_unique<RoomService>(static_cast<RoomHost&>(*this), Content(), rules);
        TickRooms();
    }
    return *rooms;
}

Subscription FakeNetwork::Get(WebRequest request, std::function<void(WebResponse)> onDone) {
    // Recorded before the outcome is known, so requests that hang or fail are counted too.
    webRequests.push_back(request);
    const auto isInUrl = [&](const std::string& part) { return request.url.find(part) != std::string::npos; };
    if (std::any_of(hanging.begin(), hanging.end(), isInUrl)) {
        return StartTimer(request.timeout, [onDone] { onDone({.error = "timed out"}); });
    }
    // Going offline after this point doesn't change the answer already on its way.
    WebResponse response = Answer(request.url);
    if (response.body.size() > request.maxBodyBytes) response = {.error = "the answer is too long"};
    return StartTimer(std::chrono::duration<double>(2 * latency),
                      [onDone, response = std::move(response)] { onDone(response); });
}

Subscription FakeNetwork::Resolve(std::string host, std::function<void(DnsAnswer)> onDone) {
    // The empty subscription has no timer behind it, so `onDone` is never called.
    if (hanging.contains(host)) return {};
    DnsAnswer answer = hosts.contains(host) ? hosts.at(host) : std::vector<std::string>{"192.0.2.1"};
    // Depends on the device alone: with `serverUp` false, look-ups still succeed.
    if (reachability == Reachability::NotReachable) answer.reset();
    return StartTimer(std::chrono::duration<double>(2 * latency), [onDone, answer] { onDone(answer); });
}

Subscription FakeNetwork::StartTimer(std::chrono::duration<double> delay, Action onExpiry) {
    // The action stays on the timeline until it is due; this flag, shared with the subscription,
    // then decides whether it runs.
    const auto wanted = std::make_shared<std::atomic<bool>>(true);
    timeline.After(delay.count(), [wanted, onExpiry = std::move(onExpiry)] {
        if (*wanted) onExpiry();
    });
    return Subscription(wanted);
}

std::unique_ptr<SocketClient> FakeNetwork::CreateSocket(SocketClient::Options options) {
    if (!Url::Parse(options.url)) throw std::invalid_argument("Not an http or https address: " + options.url);
    auto [connection, client] = AddConnection(std::move(options));
    gameConnections.push_back(connection);
    // A structured binding isn't moved implicitly on return, and a `unique_ptr` can't be copied.
    return std::move(client);
}

void FakeNetwork::Push(ConnectionId connection, const Json& envelope) {
    const bool isMatchStart = OnlinePayload::GetInt(envelope, "cmd", 0) == static_cast<int>(RoomCommand::MatchStart);
    if (isMatchStart && !RoomAnswers::IsPlayableMatch(OnlinePayload::GetDict(envelope, "data"))) {
        throw std::logic_error("The rooms announced a match that the game refuses: " + envelope.dump());
    }
    connections[connection]->PushRaw(envelope);
}

void FakeNetwork::Drop(ConnectionId connection) {
    connections[connection]->Cut();
}

bool FakeNetwork::Score(const std::string&, const AudioClip& sample, std::vector<std::uint8_t> clip,
                        std::function<void(std::optional<TakeScore>)> onScored) {
    // Scores on the spot, so the rooms get the result before this call returns.
    onScored(ScoreTake(sample, clip));
    return true;
}

WebResponse FakeNetwork::Answer(const std::string& url) const {
    const std::optional<Url> parsed = Url::Parse(url);
    if (!parsed) return {.error = "bad address"};
    if (!IsServerReachable()) return {.error = "cannot connect"};
    // The first key in map order that the address contains wins: with "/a" and "/a/b", an address
    // with "/a/b" gets the answer of "/a".
    for (const auto& [part, response] : responses) {
        if (url.find(part) != url.npos) return response;
    }
    const HttpReply reply = AnswerGet(parsed->path, [&] { return remoteConfig; });
    return {reply.status, reply.body};
}

std::pair<FakeConnection*, std::unique_ptr<SocketClient>> FakeNetwork::AddConnection(SocketClient::Options options) {
    // Entries are never removed, which keeps ids unique and the raw pointers handed out valid
    // while the network lives.
    connections.push_back(std::make_shared<FakeConnection>(*this, connections.size(), std::move(options)));
    return {connections.back().get(), connections.back()->CreateClient()};
}

void FakeNetwork::Forget(ConnectionId connection) {
    // The rooms don't exist until something asks for them, and a connection that ends is no reason
    // to create them.
    if (rooms) rooms->Disconnect(connection);
}

void FakeNetwork::TickRooms() {
    rooms->Tick();
    // Runs from the tick's own due time, so one long `Advance` still gives the rooms a tick every
    // 0.05 virtual seconds.
    timeline.After(0.05, [this] { TickRooms(); });
}

}  // namespace gabblo
