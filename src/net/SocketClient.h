#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Action.h"
#include "base/JsonFwd.h"

namespace gabblo {

/// One Socket.IO connection to a server's root namespace. It connects once and never by itself.
///
/// Destroying it closes the connection without waiting; what was emitted while connected still reaches the server.
/// Handlers and acknowledgements run on a worker thread, in the order of arrival. None starts after destruction, but
/// one that has begun is not waited for, so they must own what they touch.
class SocketClient {
public:
    struct Options {
        std::string url;  ///< http or https
        std::chrono::duration<double> connectTimeout = std::chrono::seconds(10);
        /// The address to connect from; empty lets the system choose.
        std::string localAddress;
        /// Sent with the opening request, as a client behind a proxy arrives with the proxy's X-Forwarded-For.
        std::vector<std::pair<std::string, std::string>> headers;
    };

    /// Any may be empty. A connection ends with exactly one of the last three.
    struct Handlers {
        Action onConnect;
        /// `argument` is the event's first, or null.
        std::function<void(const std::string& event, const Json& argument)> onEvent;
        /// It never came up: unreachable, refused, a bad certificate or too slow.
        std::function<void(const std::string& message)> onConnectError;
        /// The server broke the protocol.
        std::function<void(const std::string& message)> onError;
        /// The server closed it, the link broke, or the heartbeat stopped.
        Action onDisconnect;
    };

    /// Gets the acknowledgement's first argument, or null. Not called when the connection ends first.
    using Ack = std::function<void(const Json& argument)>;

    virtual ~SocketClient() = default;

    /// Starts connecting. Call it once.
    virtual void Open(Handlers handlers) = 0;

    /// Sends `event` with `argument` and, as a second argument, `attachment`. An empty `onAck` asks for no
    /// acknowledgement. Dropped unless connected.
    virtual void Emit(const std::string& event, const Json& argument,
                      std::optional<std::vector<std::uint8_t>> attachment, Ack onAck) = 0;
};

}  // namespace gabblo
