#pragma once

// Slow to compile: only for the two sources beside it that open links.

#include <deque>
#include <memory>
#include <utility>

#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <linux/sockios.h>
#include <sys/ioctl.h>

#include "net/transport/EventLoop.h"
#include "net/transport/FrameGate.h"
#include "net/transport/Link.h"
#include "net/transport/PeerTaken.h"

namespace gabblo {

/// A `Link` over a plain or a TLS stream.
template <class Transport>
class BeastLink : public Link, public std::enable_shared_from_this<BeastLink<Transport>> {
public:
    using Stream = boost::beast::websocket::stream<FrameGate<Transport>, false>;

    /// `tag` lives as long as the link.
    template <class... Args>
    BeastLink(EventLoop& loop, std::size_t maxFrameBytes, std::shared_ptr<void> tag, Args&&... transportArgs)
        : loop(loop), tag(std::move(tag)), stream(std::forward<Args>(transportArgs)...) {
        stream.read_message_max(maxFrameBytes);
        stream.auto_fragment(false);
    }

    /// For connecting and the handshake.
    Stream& GetStream() { return stream; }

    /// Reports every frame to `onHeader` from the start: only for a link whose head was read beside its stream, since a
    /// handshake read through the stream may leave part of a frame in the stream's own buffer.
    void CountFrames() { countsFrames = true; }

    void Start(Handlers wanted) override {
        handlers = std::move(wanted);
        hasStarted = true;
        if (countsFrames) stream.next_layer().Count([this](FrameKind kind) { return OnHeader(kind); });
        Read();
    }

    void Send(Frame frame) override {
        if (closing) return;
        queuedBytes += Weight(frame);
        if (queuedBytes + KernelHolds() > maxUnsentBytes) return Abort();
        queue.push_back(std::move(frame));
        if (queue.size() == 1) Write();
        WatchDrain();
    }

    std::size_t Unsent() override { return queuedBytes + KernelHolds(); }

    std::uint64_t Taken() override { return PeerTaken(boost::beast::get_lowest_layer(stream).native_handle()); }

    void SetReading(bool isOn) override {
        wantsReading = isOn;
        stream.next_layer().SetOpen(isOn);
        if (isOn && hasStarted && !isReading && !hasEnded) Read();
    }

    void Close() override {
        handlers = {};
        if (std::exchange(closing, true)) return;
        lingering = loop.Linger();
        giveUp = loop.After(closeTimeout, [this] { Abort(); });
        if (queue.empty()) SayGoodbye();
    }

    /// Fails whatever is under way; a pending read then reports the end, or else the loop does soon.
    void Abort() {
        closing = true;
        boost::beast::error_code ignored;
        boost::beast::get_lowest_layer(stream).close(ignored);
        stream.next_layer().Cancel();
        if (hasStarted && !hasEnded) {
            loop.Post([self = this->shared_from_this()] {
                if (!self->isReading) self->Ended(boost::asio::error::operation_aborted);
            });
        }
    }

private:
    using Error = boost::beast::error_code;
    /// What a peer that is being closed may send before it is read no more, its close included: what was on its way.
    static constexpr int maxFramesWhileClosing = 64;
    static constexpr std::size_t maxUnsentBytes = 1 << 20;
    static constexpr std::chrono::seconds closeTimeout{3};
    /// A peer that takes nothing for this long, while there is output for it, is taken to be gone or to be holding on.
    /// One that takes something, however little, is a player on a poor line, and the clock starts again.
    static constexpr double drainTimeout = 5;
    static constexpr std::chrono::seconds drainCheck{1};

    static std::size_t Weight(const Frame& frame) { return sizeof frame + frame.data.size(); }

    /// Bytes written that the peer has yet to acknowledge.
    std::size_t KernelHolds() {
        int bytes = 0;
        return ioctl(boost::beast::get_lowest_layer(stream).native_handle(), SIOCOUTQ, &bytes) == 0 ? bytes : 0;
    }

    void WatchDrain() {
        if (std::exchange(isWatchingDrain, true)) return;
        tookAt = SteadySeconds();
        takenAtLook = Taken();
        drainWatch = loop.After(drainCheck, [this] { CheckDrain(); });
    }

    void CheckDrain() {
        isWatchingDrain = false;
        if (closing || (queue.empty() && KernelHolds() == 0)) return;
        if (const std::uint64_t taken = Taken(); taken > std::exchange(takenAtLook, taken)) tookAt = SteadySeconds();
        if (SteadySeconds() - tookAt >= drainTimeout) return Abort();
        isWatchingDrain = true;
        drainWatch = loop.After(drainCheck, [this] { CheckDrain(); });
    }

    void Read() {
        isReading = true;
        stream.async_read(input, [this, self = this->shared_from_this()](Error error, std::size_t) {
            if (error) {
                isReading = false;
                return Ended(error);
            }
            Frame frame{boost::beast::buffers_to_string(input.data()), stream.got_binary()};
            input = {};  // an idle link holds no buffer
            Invoke(handlers.onFrame, std::move(frame));
            isReading = false;  // only now, so that the handler cannot start a second read
            if (wantsReading && !hasEnded) Read();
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
        if (std::exchange(hasEnded, true)) return;
        namespace websocket = boost::beast::websocket;
        const bool isViolation =
            error == websocket::condition::protocol_violation || error == websocket::error::message_too_big;
        // During our own closing handshake the read is cancelled first, and the socket must stay for the rest.
        if (!closing) Abort();
        Invoke(std::exchange(handlers, {}).onEnd, isViolation ? End::Violation : End::Lost, error.message());
    }

    /// Whether the frame may be read: not once the owner has closed the link for it.
    bool OnHeader(FrameKind kind) {
        // Once closed there is nobody to count for, and the handshake must not be a way to be read for free.
        if (closing) return ++framesWhileClosing <= maxFramesWhileClosing;
        Invoke(handlers.onHeader, kind);
        return !closing;
    }

    EventLoop& loop;
    std::shared_ptr<void> tag;
    Stream stream;
    Handlers handlers;
    boost::beast::flat_buffer input;
    std::deque<Frame> queue;  ///< its front is being written
    std::size_t queuedBytes = 0;
    bool countsFrames = false;
    int framesWhileClosing = 0;
    bool hasStarted = false;
    bool wantsReading = true;
    bool isReading = false;
    bool hasEnded = false;
    bool closing = false;
    bool isWatchingDrain = false;
    double tookAt = 0;              ///< when the peer last took something, or the watch began; steady seconds
    std::uint64_t takenAtLook = 0;  ///< `Taken` at the last look
    Subscription drainWatch;
    std::shared_ptr<void> lingering;
    Subscription giveUp;
};

}  // namespace gabblo
