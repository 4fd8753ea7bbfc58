#pragma once

#include <string>
#include <vector>

#include "base/JsonFwd.h"

namespace gabblo {

/// An entry of a room's or a match's seat list. The numbers are the server's word: never index with them.
struct OnlineSeat {
    int seat = -1;
    std::string name;  ///< one short line
    std::string characterId;
    int coins = 0;
    bool connected = true;
    bool ready = false;
    bool hasProfile = false;

    /// The first four entries under "seats", in the server's order.
    static std::vector<OnlineSeat> ReadList(const Json& data);
};

}  // namespace gabblo
