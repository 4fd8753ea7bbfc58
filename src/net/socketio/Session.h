#pragma once

#include <memory>
#include <string>

#include "net/socketio/PacketReader.h"
#include "net/transport/EventLoop.h"
#include "net/transport/Link.h"

namespace gabblo {

/// What both ends of a Socket.IO connection do with their link. Only for the loop's thread; owned by `shared_ptr`.
class Session : public std::enable_shared_from_this<Session> {
public:
    virtual ~Session() = default;

protected:
    explicit Session(EventLoop& loop) : loop(loop) {}

    void Attach(std::shared_ptr<Link> opened);
    /// Does nothing without a link.
    void Send(const Packet& packet);
    /// Closes the link after what was sent, and stops the timer.
    void Detach();
    /// `Link::SetReading`; does nothing without a link.
    void SetReading(bool isOn);
    /// `Link::Unsent` and `Link::Taken`; zero without a link.
    std::size_t Unsent() const;
    std::uint64_t Taken() const;

    /// There is one timer: setting it replaces the last.
    void SetTimer(double seconds, Action onExpiry);

    /// Sees each WebSocket frame's header before anything is done for the frame, on a link that counts them. Like
    /// `OnPacket`, it may raise `ProtocolError`; the link is then read no further.
    virtual void AdmitHeader(Link::FrameKind) {}
    /// Sees each message before it is parsed. Like `OnPacket`, it may raise `ProtocolError`.
    virtual void Admit(const Frame&) {}
    virtual void OnPacket(Packet packet) = 0;
    virtual void End(Link::End end, const std::string& reason) = 0;

    EventLoop& loop;

private:
    void OnHeader(Link::FrameKind kind);
    void OnFrame(Frame frame);
    void Fail(const std::exception& error);

    std::shared_ptr<Link> link;
    PacketReader reader;
    Subscription timer;
};

}  // namespace gabblo
