#include "server/ServerSession.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Text.h"
#include "server/rooms/Secrets.h"

namespace gabblo {

using Type = Packet::Type;

bool ServerSession::IsHandshake(std::string_view target) {
    constexpr std::string_view path = "/socket.io/?";
    if (!target.starts_with(path)) return false;
    const std::vector<std::string> query = Text::Split(target.substr(path.size()), '&');
    const auto has = [&](std::string_view pair) { return std::find(query.begin(), query.end(), pair) != query.end(); };
    return has("EIO=4") && has("transport=websocket");
}

ServerSession::ServerSession(EventLoop& loop, const ConnectionRules& rules, Handlers handlers,
                             std::shared_ptr<AddressBuckets> addressFrames, std::string address, ReadTurns* turns)
    : Session(loop),
      rules(rules),
      handlers(std::move(handlers)),
      addressFrames(std::move(addressFrames)),
      address(std::move(address)),
      turns(turns),
      frames(rules.framesPerSecond, rules.frameBurst) {}

void ServerSession::Start(std::shared_ptr<Link> link) {
    Attach(std::move(link));
    Send({Type::Open,
          {{"sid", Secrets::NewToken()},
           {"upgrades", Json::array()},
           {"pingInterval", RoundToInt(rules.pingInterval * 1000)},
           {"pingTimeout", RoundToInt(rules.pingTimeout * 1000)},
           {"maxPayload", rules.maxFrameBytes}}});
    SetTimer(rules.joinTimeout, [this] { End(Link::End::Lost, "never joined"); });
}

void ServerSession::Emit(const std::string& event, const Json& argument) {
    Send({Type::Event, Json::array({event, argument})});
}

void ServerSession::Close() {
    if (joined) Send({Type::Disconnect});
    ReadToTheEnd();
    Detach();
}

void ServerSession::AdmitHeader(Link::FrameKind kind) {
    using enum Link::FrameKind;
    if (kind == Data) framesOfMessage = 0;
    if ((kind == Data || kind == Continuation) && ++framesOfMessage > rules.maxFramesPerMessage) {
        throw ProtocolError("a message of too many frames");
    }
    const double now = SteadySeconds();
    if (!frames.Allow(now, kind == Ping ? rules.framesPerPing : 1)) throw ProtocolError("too many frames");
    // Past the address's share its connections wait, and the peers' sending backs up: a sibling's flood costs a
    // household player a delay, never its connection. Each waits its turn for a frame at a time, so any frame costs
    // the address one: a dearer one would make every sibling's wait as much longer.
    if (const double wait = addressFrames->Spend(address, now); wait > 0) {
        isOverShare = true;
        UpdateReading();
        shareRefilled = loop.After(std::chrono::duration<double>(wait), [this, weak = weak_from_this()] {
            if (const auto alive = weak.lock()) {
                isOverShare = false;
                UpdateReading();
            }
        });
    }
    if (turns && !std::exchange(awaitsTurn, true)) {
        UpdateReading();
        turns->Wait(address, [this, weak = weak_from_this()] {
            if (const auto alive = weak.lock()) {
                awaitsTurn = false;
                UpdateReading();
            }
        });
    }
}

void ServerSession::Admit(const Frame& frame) {
    if (!frame.isBinary && frame.data.size() > rules.maxTextBytes) throw ProtocolError("text too long");
}

void ServerSession::OnPacket(Packet packet) {
    switch (packet.type) {
        case Type::Connect: return Join(packet.space);
        case Type::Event: return OnEvent(std::move(packet));
        case Type::Pong:
            if (std::exchange(awaitsPong, false)) SchedulePing();
            return;
        case Type::Disconnect:
        case Type::Close: return End(Link::End::Lost, "left");
        case Type::Noop: return;
        default: throw ProtocolError("a packet that only servers send");
    }
}

void ServerSession::End(Link::End end, const std::string&) {
    if (end != Link::End::Violation) ReadToTheEnd();
    Detach();
    handlers.onEnd();
}

// The link reads its peer's close, and the few frames on their way, whatever held it: otherwise the closing handshake
// would wait for a turn or a share that no longer comes to a session that has gone, and hold its place for seconds.
void ServerSession::ReadToTheEnd() {
    awaitsTurn = false;
    SetReading(true);
}

void ServerSession::Join(const std::string& space) {
    if (space != "/") return Send({Type::ConnectError, {{"message", "Invalid namespace"}}, std::nullopt, space});
    if (std::exchange(joined, true)) throw ProtocolError("joined twice");
    Send({Type::Connect, {{"sid", Secrets::NewToken()}}});
    SchedulePing();
}

void ServerSession::OnEvent(Packet packet) {
    if (!joined || packet.space != "/") throw ProtocolError("event outside the namespace");
    const std::string event = packet.data[0];
    packet.data.erase(0);
    ++unanswered;
    UpdateReading();
    const Reply reply = [this, weak = weak_from_this(), id = packet.ackId,
                         isAnswered = std::make_shared<bool>(false)](const Json& answer) {
        const auto alive = weak.lock();
        if (!alive || std::exchange(*isAnswered, true)) return;
        --unanswered;
        UpdateReading();
        if (id && !answer.is_null()) Send({Type::Ack, Json::array({answer}), id});
    };
    handlers.onEvent(event, packet.data, reply);
}

void ServerSession::UpdateReading() {
    SetReading(!isOverShare && !awaitsTurn && unanswered < rules.maxWaitingRequests);
}

void ServerSession::SchedulePing() {
    SetTimer(rules.pingInterval, [this] {
        awaitsPong = true;
        Send({Type::Ping});
        pingBehind = Unsent();
        takenAtPing = Taken();
        AwaitPong();
    });
}

// The pong's time counts from when the ping can have reached the peer: a player on a poor line takes what was queued
// ahead of it slowly, and a peer that takes nothing is dropped by its link meanwhile.
void ServerSession::AwaitPong() {
    SetTimer(rules.pingTimeout, [this] {
        const bool isBehind = Unsent() > 0 && Taken() - takenAtPing < pingBehind;
        isBehind ? AwaitPong() : End(Link::End::Lost, "ping timeout");
    });
}

}  // namespace gabblo
