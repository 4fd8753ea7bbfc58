#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "net/transport/Link.h"

namespace gabblo {

/// One message of Socket.IO 5 over Engine.IO 4.
struct Packet {
    enum class Type {
        // Engine.IO's own
        Open,
        Close,
        Ping,
        Pong,
        Noop,
        // Socket.IO's, which have a namespace
        Connect,
        Disconnect,
        Event,
        Ack,
        ConnectError,
    };

    Type type = Type::Noop;
    /// For an event its name and then its arguments, for an acknowledgement its arguments. Attachments are binary
    /// values. Null when the packet carries nothing.
    Json data;
    std::optional<std::uint64_t> ackId;
    std::string space = "/";  ///< the namespace

    /// A text frame, then a binary one for each attachment.
    std::vector<Frame> Encode() const;

    bool operator==(const Packet&) const = default;
};

}  // namespace gabblo
