#pragma once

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

    struct Handlers {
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

    /// While off, nothing more is read, so that the peer's sending backs up to it; what was read has been handed on.
    /// On from the start.
    virtual void SetReading(bool isOn) = 0;

    /// Sends what is queued and closes, giving up after a few seconds. No handler is called afterwards.
    virtual void Close() = 0;
};

}  // namespace gabblo
