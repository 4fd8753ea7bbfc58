#pragma once

namespace gabblo {

/// A server's limits and deadlines. Times are in seconds.
struct RoomRules {
    int maxRooms = 1000;
};

}  // namespace gabblo
