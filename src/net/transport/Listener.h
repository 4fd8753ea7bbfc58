#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Action.h"
#include "net/transport/EventLoop.h"
#include "net/transport/HttpReply.h"
#include "net/transport/Link.h"

namespace gabblo {

/// What the listener's owner keeps for one connection, from its acceptance until it ends. Used and destroyed on the
/// listener's loop's thread.
class Guest {
public:
    virtual ~Guest() = default;

    /// Whether a head is served now, refused (answered 503), or served once `serve` is called.
    enum class Turn { Now, Refused, Later };

    /// The head of its request has been read. `forwardedFor` is its X-Forwarded-For, the values joined by commas;
    /// `isWebSocket` tells whether it asks for a WebSocket that will be accepted, else it is answered as a GET.
    virtual Turn OnHead(std::string_view forwardedFor, bool isWebSocket) = 0;

    /// Ends the connection, whatever it is doing, as soon as its link's thread gets to it. Set by the listener before
    /// anything else is called.
    Action close;
    /// For a head told `Later`: its turn has come, and whether it is served, else refused. Set by the listener before
    /// `OnHead`. A peer that hangs up, or sends anything, before its turn is closed.
    std::function<void(bool isServed)> serve;
};

/// Serves GET requests and accepts WebSockets on one port, one request to a connection. It accepts on its own loop and
/// serves each connection on one of `linkLoops`, in turn, so that reading and writing keep off the owner's thread.
/// Its callbacks, and the guest's, run on its own loop's thread.
class Listener {
public:
    struct Options {
        std::string host;
        std::uint16_t port = 0;
        std::size_t maxFrameBytes = 0;
        /// From acceptance until the head has been read and answered, or the WebSocket accepted.
        std::chrono::duration<double> headTimeout{10};
        /// None serves the connections on the listener's own loop. They must outlive every link.
        std::vector<EventLoop*> linkLoops;

        /// A connection from the address `peer` has been accepted. Null closes it at once.
        std::function<std::shared_ptr<Guest>(const std::string& peer)> onConnect;
        /// On the link's loop, before its head is read: `read` reads it, in the guest's turn. None reads it at once.
        std::function<void(Guest& guest, EventLoop& linkLoop, Action read)> awaitHead;
        /// Whether no dial could be taken now, whoever it is from, so that the next waits in the port's backlog rather
        /// than be accepted only to be closed; `then` is called on the loop once one could. None takes every dial.
        std::function<bool(Action then)> waitForRoom;
        std::function<HttpReply(std::string_view target)> onGet;
        std::function<bool(std::string_view target)> acceptsWebSocket;
        /// The link is for the thread of `linkLoop` only.
        std::function<void(std::shared_ptr<Link>, Guest& guest, EventLoop& linkLoop)> onWebSocket;
    };

    /// It is listening on return. Raises `std::runtime_error`.
    Listener(EventLoop& loop, Options options);

    std::uint16_t Port() const { return port; }

    /// On its loop's thread: frees the port, and calls `then` there once accepting has ended, so that no socket is
    /// handed to a link loop any more. Open links are left alone.
    void Close(Action then = {});

private:
    class Acceptor;

    std::shared_ptr<Acceptor> acceptor;
    std::uint16_t port;
};

}  // namespace gabblo
