#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "net/socketio/Packet.h"

namespace gabblo {

/// The peer sent what the protocol forbids. The text never quotes it.
class ProtocolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Puts one connection's frames together into packets. Safe on hostile input.
class PacketReader {
public:
    static constexpr std::size_t maxAttachments = 4;

    /// The packet that `frame` completes, or none while attachments are still to come. An event's data is a list that
    /// starts with a text, and an acknowledgement has an id and a list. Raises `ProtocolError`, after which the
    /// connection must end.
    std::optional<Packet> Read(Frame frame);

private:
    Packet ReadText(std::string_view text);
    Packet ReadMessage(std::string_view text);
    void Attach(Json& value);

    std::optional<Packet> incomplete;
    std::size_t expectedAttachments = 0;
    std::vector<std::optional<std::string>> attachments;  ///< none once put in its place
};

}  // namespace gabblo
