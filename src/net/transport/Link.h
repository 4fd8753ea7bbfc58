#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace gabblo {

/// One WebSocket message.
struct Frame {
    std::string data;
    bool isBinary = false;

    bool operator==(const Frame&) const = default;
};

/// One end of an open WebSocket. Only for the thread of its loop; no call runs a handler itself.
class Link {
public:
    enum class End { Lost, Violation };
    /// A message is one `Data` frame and the `Continuation`s after it; control frames may come between them.
    enum class FrameKind { Data, Continuation, Ping, Pong, Close };

    struct Handlers {
        /// Each frame's header, as it arrives and before anything is done for the frame, on a link that counts them.
        /// A frame for which it closes the link is not read; a link being closed is read for its peer's close, and for
        /// what was on its way, a few dozen frames at most.
        std::function<void(FrameKind)> onHeader;
        std::function<void(Frame)> onFrame;
        /// The peer closed or broke the link, sent what WebSocket or the size limit forbids, or stopped reading.
        std::function<void(End, const std::string& reason)> onEnd;
    };

    virtual ~Link() = default;

    /// Begins to read. The link then keeps itself alive until it has ended.
    virtual void Start(Handlers handlers) = 0;

    /// Queues a frame. The link ends as lost when the peer takes nothing of its output for 5 s (looked at once a
    /// second, so within 6 s), or when more than 1 MiB of output waits, the kernel's share included. A peer that takes
    /// something, however slowly and even within one large frame, starts those 5 s again.
    virtual void Send(Frame frame) = 0;

    /// Bytes of output that the peer has yet to take, the kernel's share included, and bytes that it has taken since
    /// the link opened: so what is sent now has reached the peer once `Taken` has grown by what `Unsent` was then.
    virtual std::size_t Unsent() = 0;
    virtual std::uint64_t Taken() = 0;

    /// While off, nothing more is read, so that the peer's sending backs up to it; what was read has been handed on. On
    /// a link that counts frames it takes effect after the frame whose header is being reported, even within a message.
    /// On from the start.
    virtual void SetReading(bool isOn) = 0;

    /// Sends what is queued and closes, giving up after a few seconds. No handler is called afterwards.
    virtual void Close() = 0;
};

}  // namespace gabblo
