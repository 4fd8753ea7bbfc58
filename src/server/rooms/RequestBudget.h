#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/JsonFwd.h"
#include "protocol/RoomCommand.h"
#include "server/AddressBuckets.h"
#include "server/rooms/RoomRules.h"

namespace gabblo {

/// What one connection may ask. Every request spends the connection's bucket, by `RoomRules::CostOf` its command. Those
/// that take a new place or ask about codes spend its address's too, by the same cost; those of a seated player in its
/// own room or match do not, so that a neighbour at the same address never stalls a match. For one thread at a time;
/// the address's buckets are shared.
class RequestBudget {
public:
    /// `rules` outlives it; `addressRequests` is shared by every connection of the server.
    RequestBudget(const RoomRules& rules, std::shared_ptr<AddressBuckets> addressRequests, std::string address);

    /// Whether the request event with these arguments may go on to be served. When it may not, it has been answered
    /// `RateLimited`. A `Resume` spends the connection's bucket alone: only the rooms know whether its token is right,
    /// and they charge a wrong one to the address and a right one to its seat.
    bool Allow(const Json& arguments, const std::function<void(const Json&)>& reply, double now);

    /// The command of a request event's arguments; `None` when there is no envelope.
    static RoomCommand CommandOf(const Json& arguments);

private:
    const RoomRules* rules;
    RateLimiter own;
    std::shared_ptr<AddressBuckets> addressRequests;
    std::string address;
};

}  // namespace gabblo
