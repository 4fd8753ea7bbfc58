/*
 * Carries one simulated socket between a client handle and the rooms, with both directions delayed
 * by the network's latency on the shared timeline. A request passes from the handle to `Emit`,
 * which records it and queues it through `ToServer`; the rooms' answer returns through `Ack` and
 * `ToClient`. Whether a message gets through is decided when it arrives, from `state`,
 * `reachesServer` and `silent`. `End` shuts the server's direction at once and the client's after
 * a delay.
 */
#include "fakenet/FakeConnection.h"

#include <algorithm>
#include <stdexcept>

#include "fakenet/FakeNetwork.h"
#include "protocol/OnlinePayload.h"
#include "protocol/RoomAnswers.h"

namespace gabblo {

/// The network owns the connection, so a client that outlives it does nothing.
class FakeConnection::Client : public SocketClient {
public:
    explicit Client(std::weak_ptr<FakeConnection> connection) : weak(std::move(connection)) {}

    ~Client() override {
        if (const auto connection = weak.lock()) connection->Close();
    }

    void Open(Handlers handlers) override {
        if (const auto connection = weak.lock()) connection->Open(std::move(handlers));
    }

    void Emit(const std::string& event, const Json& argument, std::optional<std::vector<std::uint8_t>> attachment,
              SocketClient::Ack onAck) override {
        // Events other than `roomRequestEvent` are dropped here and leave no trace in `requests`.
        const auto connection = weak.lock();
        if (connection && event == roomRequestEvent)
            connection->Emit(argument, std::move(attachment), std::move(onAck));
    }

private:
    std::weak_ptr<FakeConnection> weak;
};

FakeConnection::FakeConnection(FakeNetwork& network, std::uint64_t id, SocketClient::Options options)
    : network(network), id(id), options(std::move(options)) {}

int FakeConnection::Count(RoomCommand command) const {
    return static_cast<int>(std::count_if(requests.begin(), requests.end(),
                                          [&](const Request& request) { return request.command == command; }));
}

void FakeConnection::Push(RoomCommand command, Json data) {
    PushRaw(OnlinePayload::BuildEnvelope(command, std::move(data)));
}

void FakeConnection::PushRaw(Json envelope) {
    ToClient([this, envelope = std::move(envelope)] { Invoke(handlers.onEvent, roomPushEvent, envelope); });
}

void FakeConnection::Ack(std::size_t index, Json acknowledgement) {
    // The index is looked up on delivery, so a bad one throws out of `Advance` rather than here.
    // The callback stays in `acks`, which is what allows a second acknowledgement.
    ToClient([this, index, acknowledgement = std::move(acknowledgement)] { Invoke(acks.at(index), acknowledgement); });
}

void FakeConnection::Cut() {
    End([](const SocketClient::Handlers& client) { Invoke(client.onDisconnect); }, network.latency);
}

void FakeConnection::Fail(std::string message) {
    End([message](const SocketClient::Handlers& client) { Invoke(client.onError, message); }, network.latency);
}

std::unique_ptr<SocketClient> FakeConnection::CreateClient() {
    // `weak_from_this` works only once a `shared_ptr` owns the connection, so `AddConnection`
    // stores it before calling this.
    return std::make_unique<Client>(weak_from_this());
}

void FakeConnection::Open(SocketClient::Handlers clientHandlers) {
    handlers = std::move(clientHandlers);
    state = State::Connecting;

    const FakeNetwork::Connects outcome = network.IsServerReachable() ? network.connects : FakeNetwork::Connects::Fail;
    if (outcome == FakeNetwork::Connects::Succeed) {
        return network.timeline.After(network.latency, [this] {
            // The client may have closed during the latency; the connection must not open after
            // that.
            if (state != State::Connecting) return;
            state = State::Open;
            Invoke(handlers.onConnect);
        });
    }
    // A hanging connection fails only when the client's own connect timeout has passed, a refused
    // one after the usual latency.
    End([](const SocketClient::Handlers& client) { Invoke(client.onConnectError, "cannot connect"); },
        outcome == FakeNetwork::Connects::Hang ? options.connectTimeout.count() : network.latency);
}

void FakeConnection::Emit(const Json& envelope, std::optional<std::vector<std::uint8_t>> attachment,
                          SocketClient::Ack onAck) {
    if (!IsOpen()) return;
    Json arguments = Json::array({envelope});
    if (attachment) arguments.push_back(Json::binary(*attachment));
    // `requests` and `acks` grow together, so one index finds both a request and its callback.
    const std::size_t index = requests.size();
    const auto command = static_cast<RoomCommand>(OnlinePayload::GetInt(envelope, "cmd", 0));
    requests.push_back({command, OnlinePayload::GetDict(envelope, "data"), std::move(attachment)});
    acks.push_back(std::move(onAck));

    // With a count of 2, the next two requests of this command are refused and the third reaches
    // the rooms. The refusal travels both ways, so at a latency of 0.01 it arrives 0.02 seconds
    // after the request.
    if (const auto held = heldBack.find(command); held != heldBack.end() && held->second > 0) {
        --held->second;
        return ToServer([this, index] { Ack(index, {{"err", RoomError::RateLimited}}); });
    }
    if (!network.roomsAnswer) return;
    ToServer([this, index, arguments = std::move(arguments)] {
        network.Rooms().Request(id, arguments, [this, index](const Json& ack) {
            // Looked up by index because `requests` may have reallocated since the request was
            // sent.
            const Request& request = requests.at(index);
            if (RoomAnswers::ReadResult(ack) == RoomError::Ok &&
                !RoomAnswers::IsUsableAnswer(request.command, request.data, OnlinePayload::GetDict(ack, "data"))) {
                throw std::logic_error("The rooms gave an answer that the game refuses: " + ack.dump());
            }
            Ack(index, ack);
        });
    });
}

void FakeConnection::Close() {
    // Takes the same latency as requests, so those emitted just before closing still reach the
    // rooms first.
    ToServer([this] { network.Forget(id); });
    // `Ended` stops deliveries that are still on their way, and keeps a pending `End` from
    // reporting to a client that has gone.
    state = State::Ended;
    handlers = {};
    std::fill(acks.begin(), acks.end(), nullptr);
}

void FakeConnection::End(std::function<void(const SocketClient::Handlers&)> report, double delay) {
    reachesServer = false;
    // Scheduled rather than called, because the rooms themselves can get here through `Drop` and
    // would otherwise be re-entered.
    network.timeline.After(0, [this] { network.Forget(id); });
    network.timeline.After(delay, [this, report] {
        // The first end to come due reports and later ones find `Ended`. The handlers are moved
        // out first, so one that destroys its client, as `RoomPlayer`'s does, doesn't destroy
        // itself while running.
        if (std::exchange(state, State::Ended) != State::Ended) report(std::exchange(handlers, {}));
    });
}

void FakeConnection::ToClient(Action action) {
    network.timeline.After(network.latency, [this, action = std::move(action)] {
        if (IsOpen() && !silent) action();
    });
}

void FakeConnection::ToServer(Action action) {
    network.timeline.After(network.latency, [this, action = std::move(action)] {
        if (reachesServer && !silent) action();
    });
}

}  // namespace gabblo
