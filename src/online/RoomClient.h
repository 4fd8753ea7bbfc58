#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/JsonFwd.h"
#include "protocol/RoomCommand.h"
#include "protocol/RoomError.h"

namespace gabblo {

/// The game's one connection to the room server. The first request opens it, and it never reconnects by itself.
///
/// `Request` and `Disconnect` are callable from any thread. All else, and every callback, belongs to the main one.
/// Absent data is JSON null.
class RoomClient {
public:
    using Bytes = std::vector<std::uint8_t>;
    using OnAck = std::function<void(RoomError result, const Json& data)>;

    /// An absolute http or https address; requests fail with `BadUrl` while it is anything else.
    static inline std::string ServerUrl;

    /// Every push of the server. Listeners of `RoomClosed` still see the room.
    static inline Event<RoomCommand, const Json&> CommandReceived;

    /// The connection failed or dropped. Not raised by `Disconnect`.
    static inline Event<> Disconnected;

    /// `onAck` is called once within 10 s, possibly inside this call, unless `Disconnect` comes first.
    static void Request(RoomCommand command, const Json& data, std::optional<Bytes> bytes, OnAck onAck);
    static void Request(RoomCommand command, const Json& data, OnAck onAck = {});
    static void Request(RoomCommand command, OnAck onAck = {});

    /// Closes the connection and forgets its requests and its room, telling nobody.
    static void Disconnect();

    /// Sends `farewell` if the connection is up, then disconnects.
    static void Leave(RoomCommand farewell = RoomCommand::LeaveRoom);

    static bool IsConnected();

    /// Connecting or connected.
    static bool HasSession();

    /// Goes up by one with each new connection.
    static int SessionId();

    static std::optional<std::string> RoomCode();
    static bool InRoom() { return RoomCode().has_value(); }

    /// -1 outside a room.
    static int MySeat();

    /// The data of the latest `RoomState` push.
    static Json LastRoomState();
};

}  // namespace gabblo
