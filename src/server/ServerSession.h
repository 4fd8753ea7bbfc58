#pragma once

#include <functional>

#include "net/socketio/Session.h"
#include "server/AddressBuckets.h"
#include "server/ConnectionRules.h"
#include "server/ReadTurns.h"

namespace gabblo {

/// The server's end of one Socket.IO connection. Every WebSocket frame counts, control frames and fragments too, before
/// anything is done for it: a connection past its frame limit, or with a message of too many frames, is cut off; one
/// whose address is past its share, or that has `ConnectionRules::maxWaitingRequests` events unanswered, is not read
/// until that is over. After each frame it waits for its turn to read the next (`ReadTurns`).
class ServerSession : public Session {
public:
    /// Called once for every event, on the loop's thread: until then the event counts as waiting. It acknowledges the
    /// event with its argument, if the client asked for that and is still there; null acknowledges nothing.
    using Reply = std::function<void(const Json&)>;

    struct Handlers {
        std::function<void(const std::string& event, const Json& arguments, const Reply& reply)> onEvent;
        /// Not called after `Close`.
        Action onEnd;
    };

    /// Whether a request target asks for this version of the protocol over a WebSocket.
    static bool IsHandshake(std::string_view target);

    /// `addressFrames` counts the frames of every connection from `address`; `turns`, of the loop's connections, lives
    /// as long as the loop runs, and none reads each frame after the last at once.
    ServerSession(EventLoop& loop, const ConnectionRules& rules, Handlers handlers,
                  std::shared_ptr<AddressBuckets> addressFrames, std::string address, ReadTurns* turns = nullptr);

    void Start(std::shared_ptr<Link> link);
    void Emit(const std::string& event, const Json& argument);
    void Close();

private:
    void AdmitHeader(Link::FrameKind kind) override;
    void Admit(const Frame& frame) override;
    void OnPacket(Packet packet) override;
    void End(Link::End end, const std::string& reason) override;
    void Join(const std::string& space);
    void OnEvent(Packet packet);
    void SchedulePing();
    void AwaitPong();
    void UpdateReading();
    void ReadToTheEnd();

    const ConnectionRules& rules;
    const Handlers handlers;
    const std::shared_ptr<AddressBuckets> addressFrames;
    const std::string address;
    ReadTurns* const turns;
    RateLimiter frames;
    int framesOfMessage = 0;  ///< of the last message begun
    bool joined = false;
    bool awaitsPong = false;
    std::size_t pingBehind = 0;     ///< output that the peer had yet to take when it was pinged, the ping included
    std::uint64_t takenAtPing = 0;  ///< what it had taken by then
    int unanswered = 0;
    bool isOverShare = false;  ///< its address's, until `shareRefilled`
    bool awaitsTurn = false;
    Subscription shareRefilled;
};

}  // namespace gabblo
