/*
 * Ties a link to the packet reader and to the virtual methods of the derived class. Each incoming
 * frame passes Admit, then the reader, then OnPacket once a packet is complete. An exception from
 * any of these stops reading and is reported through End as a violation.
 */
#include "net/socketio/Session.h"

namespace gabblo {

// The session owns the link, and the link holds these handlers, so they capture weakly to avoid a
// cycle. The session must already be owned by a `shared_ptr`, or the weak pointers are empty and
// no handler does anything.
void Session::Attach(std::shared_ptr<Link> opened) {
    link = std::move(opened);
    link->Start({.onHeader =
                     [weak = weak_from_this()](Link::FrameKind kind) {
                         if (const auto self = weak.lock()) self->OnHeader(kind);
                     },
                 .onFrame =
                     [weak = weak_from_this()](Frame frame) {
                         if (const auto self = weak.lock()) self->OnFrame(std::move(frame));
                     },
                 .onEnd =
                     [weak = weak_from_this()](Link::End end, const std::string& reason) {
                         if (const auto self = weak.lock()) self->End(end, reason);
                     }});
}

void Session::Send(const Packet& packet) {
    if (!link) return;
    for (Frame& frame : packet.Encode()) link->Send(std::move(frame));
}

void Session::Detach() {
    timer.Reset();
    // The member is null before Close runs, so a Send from then on does nothing.
    if (link) std::exchange(link, nullptr)->Close();
}

void Session::SetReading(bool isOn) {
    if (link) link->SetReading(isOn);
}

std::size_t Session::Unsent() const {
    return link ? link->Unsent() : 0;
}

std::uint64_t Session::Taken() const {
    return link ? link->Taken() : 0;
}

void Session::SetTimer(double seconds, Action onExpiry) {
    timer = loop.After(std::chrono::duration<double>(seconds), [weak = weak_from_this(), onExpiry] {
        // The lock also keeps the session alive until `onExpiry` returns.
        if (const auto self = weak.lock()) onExpiry();
    });
}

void Session::OnHeader(Link::FrameKind kind) {
    try {
        AdmitHeader(kind);
    } catch (const std::exception& error) {
        Fail(error);
    }
}

void Session::OnFrame(Frame frame) {
    try {
        Admit(frame);
        if (std::optional<Packet> packet = reader.Read(std::move(frame))) OnPacket(std::move(*packet));
    } catch (const std::exception& error) {
        Fail(error);
    }
}

void Session::Fail(const std::exception& error) {
    // Its closing then waits for nothing more that the peer sends, and is given up after the link's few seconds.
    SetReading(false);
    End(Link::End::Violation, error.what());
}

}  // namespace gabblo
