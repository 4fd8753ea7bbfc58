#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "net/transport/EventLoop.h"
#include "net/transport/HttpReply.h"
#include "net/transport/Link.h"

namespace gabblo {

/// Serves GET requests and accepts WebSockets on one port, one request to a connection.
/// Its callbacks run on the loop's thread.
class Listener {
public:
    struct Options {
        std::string host;
        std::uint16_t port = 0;
        int maxConnections = 0;
        int maxConnectionsPerAddress = 0;  ///< loopback is exempt
        std::size_t maxFrameBytes = 0;

        std::function<HttpReply(std::string_view target)> onGet;
        std::function<bool(std::string_view target)> acceptsWebSocket;
        std::function<void(std::shared_ptr<Link>)> onWebSocket;
    };

    /// It is listening on return. Raises `std::runtime_error`.
    Listener(EventLoop& loop, Options options);

    std::uint16_t Port() const { return port; }

    /// On the loop's thread: frees the port. Open links are left alone.
    void Close();

private:
    class Acceptor;

    std::shared_ptr<Acceptor> acceptor;
    std::uint16_t port;
};

}  // namespace gabblo
