/*
 * Speaks the client's half of Socket.IO over one WebSocket. Open looks up the host and dials; then
 * the server's packets move the state on. Its handshake brings the heartbeat times, its answer to
 * our Connect makes the session connected, and only then do events and acknowledgements flow. End
 * closes the session and picks the handler to tell, while a client that is destroyed goes straight
 * to Close and tells nobody.
 */
#include "net/socketio/ClientSession.h"

#include <algorithm>

#include "base/Log.h"
#include "net/transport/Dial.h"

namespace gabblo {
namespace {

using Type = Packet::Type;

constexpr std::size_t maxFrameBytes = 1 << 20;

double ReadSeconds(const Json& handshake, const char* key) {
    const auto found = handshake.find(key);
    if (found == handshake.end() || !found->is_number()) throw ProtocolError("handshake without heartbeat times");
    // A server does not get to switch off our noticing that it is gone.
    constexpr double longest = 60;
    // The times come in milliseconds: 25000 gives 25 seconds, and 90000 is cut to 60.
    return std::min(found->get<double>() / 1000, longest);
}

// The null is static, so the reference returned for a missing item stays valid.
const Json& ItemOrNull(const Json& list, std::size_t index) {
    static const Json none;
    return index < list.size() ? list[index] : none;
}

}  // namespace

// What the caller holds. It posts each call to the loop, where the session does its work, so calls
// take effect in the order they were posted.
class ClientSession::Client : public SocketClient {
public:
    Client(std::shared_ptr<EventLoop> loop, ClientSession::Options options)
        : loop(std::move(loop)), session(std::make_shared<ClientSession>(*this->loop, std::move(options))) {}

    ~Client() override {
        // Set at once, on the caller's thread, so that no handler starts while the Close below
        // still waits its turn.
        session->abandoned = true;
        // The task takes over the client's share of the session and keeps it alive until it is
        // closed.
        loop->Post([session = std::move(session)] { session->Close(); });
    }

    void Open(Handlers handlers) override {
        loop->Post([session = session, handlers = std::move(handlers)] { session->Open(handlers); });
    }

    void Emit(const std::string& event, const Json& argument, std::optional<std::vector<std::uint8_t>> attachment,
              Ack onAck) override {
        // Built before posting, since the caller's references need not outlast this call. The
        // result is [event, argument], with the attachment as a third item if there is one.
        Json data = Json::array({event, argument});
        if (attachment) data.push_back(Json::binary(std::move(*attachment)));
        loop->Post([session = session, data = std::move(data), onAck = std::move(onAck)]() mutable {
            session->Emit(std::move(data), std::move(onAck));
        });
    }

private:
    const std::shared_ptr<EventLoop> loop;
    std::shared_ptr<ClientSession> session;
};

std::unique_ptr<SocketClient> ClientSession::CreateClient(std::shared_ptr<EventLoop> loop, Options options) {
    return std::make_unique<Client>(std::move(loop), std::move(options));
}

template <class Handler, class... Args>
void ClientSession::Notify(const Handler& handler, const Args&... args) {
    // Checked right before each handler, because the client may be destroyed while packets are
    // still being handled.
    if (!abandoned && !loop.IsStopping()) Log::Guarded([&] { Invoke(handler, args...); });
}

void ClientSession::Open(SocketClient::Handlers wanted) {
    handlers = std::move(wanted);
    // One limit for the look-up, the dial and both handshakes together; no step before Connected
    // starts it afresh.
    SetTimer(options.connectSeconds, [this] { End(Link::End::Lost, "timeout"); });
    lookUp = options.resolver.Resolve(options.url.host, [this](DnsAnswer answer) { OnResolved(std::move(answer)); });
}

void ClientSession::OnResolved(DnsAnswer addresses) {
    if (!addresses) return End(Link::End::Lost, "unknown host");

    // The path of a Socket.IO address would name a namespace; we only speak in the root one.
    DialOptions dial{options.url,   std::move(*addresses), options.trustedCertificates,
                     maxFrameBytes, options.localAddress,  options.headers};
    // EIO=4 asks for the fourth Engine.IO protocol, and the transport is WebSocket from the start,
    // without polling first.
    dial.url.path = "/socket.io/?EIO=4&transport=websocket";
    cancelDial = Dial(loop, std::move(dial), [this, self = shared_from_this()](auto link, const std::string& error) {
        OnDialled(std::move(link), error);
    });
}

void ClientSession::OnDialled(std::shared_ptr<Link> link, const std::string& error) {
    // The dial is over, so a later Close must not cancel it.
    cancelDial = nullptr;
    // A result that comes after Close finds the state Ended and is dropped.
    if (state != State::Dialling) return;
    if (!link) return End(Link::End::Lost, error);
    state = State::Greeting;
    Attach(std::move(link));
}

void ClientSession::Emit(Json data, SocketClient::Ack onAck) {
    if (state != State::Connected) return;
    Packet packet{Type::Event, std::move(data)};
    if (onAck) {
        // Only events that want an answer use up a number: the first gets 0, the next 1.
        packet.ackId = nextAckId++;
        acks[*packet.ackId] = std::move(onAck);
    }
    Send(packet);
}

// The link's own closing says goodbye. A Socket.IO disconnect packet could overtake the last events inside the
// reference server, which dispatches those a moment later.
void ClientSession::Close() {
    // This can run twice, from End and later for the client's destruction. Once the state is
    // Ended, Emit and OnDialled do nothing.
    state = State::Ended;
    lookUp.Reset();
    // Emptied before it is called, so the dial is cancelled at most once.
    Invoke(std::exchange(cancelDial, nullptr));
    Detach();
    // Acknowledgements still awaited are dropped without being called.
    acks.clear();
    handlers = {};
}

void ClientSession::OnPacket(Packet packet) {
    // Refuses both a second handshake and anything that comes ahead of the first.
    if ((packet.type == Type::Open) != (state == State::Greeting)) throw ProtocolError("handshake out of order");
    // Whatever comes shows the server there: on a poor line its ping waits behind what it sent before, and a server
    // that sends something is not the one that the heartbeat looks for.
    if (state == State::Connected) ExpectHeartbeat();
    switch (packet.type) {
        case Type::Open: return OnOpen(packet.data);
        case Type::Close: return End(Link::End::Lost, "closed by the server");
        case Type::Ping: return Send({Type::Pong});
        case Type::Pong:
        case Type::Noop: return;
        default:
            // Messages for other namespaces are ignored, as we never join one.
            if (packet.space == "/") OnMessage(packet);
    }
}

void ClientSession::OnOpen(const Json& handshake) {
    // The server pings once per interval, so 25000 and 20000 allow 45 seconds of silence.
    heartbeatSeconds = ReadSeconds(handshake, "pingInterval") + ReadSeconds(handshake, "pingTimeout");
    state = State::Joining;
    Send({Type::Connect});
}

void ClientSession::OnMessage(const Packet& packet) {
    if (packet.type == Type::Disconnect) return End(Link::End::Lost, "closed by the server");
    if (packet.type == Type::ConnectError) return End(Link::End::Lost, "refused by the server");
    // The server's Connect is valid only as the answer to ours, and events and acknowledgements
    // only after it.
    if ((packet.type == Type::Connect) != (state == State::Joining)) throw ProtocolError("message out of order");

    if (packet.type == Type::Connect) {
        state = State::Connected;
        // From here on the timer measures the server's silence, no longer the time taken to
        // connect.
        ExpectHeartbeat();
        Notify(handlers.onConnect);
    } else if (packet.type == Type::Event) {
        Notify(handlers.onEvent, packet.data[0].get<std::string>(), ItemOrNull(packet.data, 1));
    } else if (const auto ack = acks.extract(*packet.ackId)) {
        // The entry has left the map by now, so a repeated or unknown number calls nothing.
        Notify(ack.mapped(), ItemOrNull(packet.data, 0));
    }
}

void ClientSession::End(Link::End end, const std::string& reason) {
    // This and the handlers are taken before Close, which resets both. A link lost while Joining
    // therefore reports onConnectError, and the same loss once Connected reports onDisconnect.
    const bool wasConnected = state == State::Connected;
    const SocketClient::Handlers last = std::move(handlers);
    Close();
    if (!wasConnected) return Notify(last.onConnectError, reason);
    if (end == Link::End::Violation) return Notify(last.onError, reason);
    Notify(last.onDisconnect);
}

void ClientSession::ExpectHeartbeat() {
    SetTimer(heartbeatSeconds, [this] { End(Link::End::Lost, "ping timeout"); });
}

}  // namespace gabblo
