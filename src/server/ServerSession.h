#pragma once

#include <functional>

#include "net/socketio/Session.h"
#include "server/ConnectionRules.h"
#include "server/RateLimiter.h"

namespace gabblo {

/// The server's end of one Socket.IO connection.
class ServerSession : public Session {
public:
    using Reply = std::function<void(const Json&)>;

    struct Handlers {
        /// `reply` acknowledges the event, if the client asked for that and is still there.
        std::function<void(const std::string& event, const Json& arguments, const Reply& reply)> onEvent;
        /// Not called after `Close`.
        Action onEnd;
    };

    /// Whether a request target asks for this version of the protocol over a WebSocket.
    static bool IsHandshake(std::string_view target);

    ServerSession(EventLoop& loop, const ConnectionRules& rules, Handlers handlers);

    void Start(std::shared_ptr<Link> link);
    void Emit(const std::string& event, const Json& argument);
    void Close();

private:
    void Admit(const Frame& frame) override;
    void OnPacket(Packet packet) override;
    void End(Link::End end, const std::string& reason) override;
    void Join(const std::string& space);
    void OnEvent(Packet packet);
    void SchedulePing();

    const ConnectionRules& rules;
    const Handlers handlers;
    RateLimiter frames;
    bool joined = false;
    bool awaitsPong = false;
};

}  // namespace gabblo
