#pragma once

// Slow to compile: only for the two sources beside it that open links.

#include <deque>
#include <memory>
#include <utility>

#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include "net/transport/EventLoop.h"
#include "net/transport/Link.h"

namespace gabblo {

/// A `Link` over a plain or a TLS stream.
template <class Transport>
class BeastLink : public Link, public std::enable_shared_from_this<BeastLink<Transport>> {
public:
    using Stream = boost::beast::websocket::stream<Transport, false>;

    /// `tag` lives as long as the link.
    template <class... Args>
    BeastLink(EventLoop& loop, std::size_t maxFrameBytes, std::shared_ptr<void> tag, Args&&... transportArgs)
        : loop(loop), tag(std::move(tag)), stream(std::forward<Args>(transportArgs)...) {
        stream.read_message_max(maxFrameBytes);
        stream.auto_fragment(false);
    }

    /// For connecting and the handshake.
    Stream& GetStream() { return stream; }

    void Start(Handlers wanted) override {
        handlers = std::move(wanted);
        Read();
    }

    void Send(Frame frame) override {
        if (closing) return;
        queuedBytes += Weight(frame);
        if (queuedBytes > maxQueuedBytes) return Abort();
        queue.push_back(std::move(frame));
        if (queue.size() == 1) Write();
    }

    void Close() override {
        handlers = {};
        if (std::exchange(closing, true)) return;
        lingering = loop.Linger();
        giveUp = loop.After(closeTimeout, [this] { Abort(); });
        if (queue.empty()) SayGoodbye();
    }

    /// Fails whatever is under way; a pending read then reports the end.
    void Abort() {
        closing = true;
        boost::beast::error_code ignored;
        boost::beast::get_lowest_layer(stream).close(ignored);
    }

private:
    using Error = boost::beast::error_code;
    static constexpr std::size_t maxQueuedBytes = 1 << 20;
    static constexpr std::chrono::seconds closeTimeout{3};

    static std::size_t Weight(const Frame& frame) { return sizeof frame + frame.data.size(); }

    void Read() {
        stream.async_read(input, [this, self = this->shared_from_this()](Error error, std::size_t) {
            if (error) return Ended(error);
            Frame frame{boost::beast::buffers_to_string(input.data()), stream.got_binary()};
            input = {};  // an idle link holds no buffer
            Invoke(handlers.onFrame, std::move(frame));
            Read();
        });
    }

    void Write() {
        stream.binary(queue.front().isBinary);
        stream.async_write(boost::asio::buffer(queue.front().data),
                           [this, self = this->shared_from_this()](Error error, std::size_t) {
                               if (error) return Abort();
                               queuedBytes -= Weight(queue.front());
                               queue.pop_front();
                               if (!queue.empty()) return Write();
                               if (closing) SayGoodbye();
                           });
    }

    void SayGoodbye() {
        stream.async_close(boost::beast::websocket::close_code::normal,
                           [this, self = this->shared_from_this()](Error) { Abort(); });
    }

    void Ended(Error error) {
        namespace websocket = boost::beast::websocket;
        const bool isViolation =
            error == websocket::condition::protocol_violation || error == websocket::error::message_too_big;
        // During our own closing handshake the read is cancelled first, and the socket must stay for the rest.
        if (!closing) Abort();
        Invoke(std::exchange(handlers, {}).onEnd, isViolation ? End::Violation : End::Lost, error.message());
    }

    EventLoop& loop;
    std::shared_ptr<void> tag;
    Stream stream;
    Handlers handlers;
    boost::beast::flat_buffer input;
    std::deque<Frame> queue;  ///< its front is being written
    std::size_t queuedBytes = 0;
    bool closing = false;
    std::shared_ptr<void> lingering;
    Subscription giveUp;
};

}  // namespace gabblo
