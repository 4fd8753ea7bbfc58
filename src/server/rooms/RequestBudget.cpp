/*
 * Decides whether a request is served by charging its cost to the connection's own bucket and,
 * unless the command is about a room it is already in, to the bucket of its address as well. A
 * refused request gets its reply here.
 */
#include "server/rooms/RequestBudget.h"

#include "base/Json.h"
#include "protocol/OnlinePayload.h"
#include "protocol/RoomError.h"

namespace gabblo {

namespace {

// About the room, search or match that the connection is in, and cheap for a stranger, who has none.
bool IsInRoom(RoomCommand command) {
    switch (command) {
        case RoomCommand::LeaveRoom:
        case RoomCommand::SetConfig:
        case RoomCommand::SetReady:
        case RoomCommand::StartMatch:
        case RoomCommand::CancelFind:
        case RoomCommand::SubmitClip:
        case RoomCommand::RoundLoaded:
        case RoomCommand::Resume: return true;
        default: return false;
    }
}

}  // namespace

RequestBudget::RequestBudget(const RoomRules& rules, std::shared_ptr<AddressBuckets> addressRequests,
                             std::string address)
    : rules(&rules),
      own(rules.requestsPerSecond, rules.requestBurst),
      addressRequests(std::move(addressRequests)),
      address(std::move(address)) {}

bool RequestBudget::Allow(const Json& arguments, const std::function<void(const Json&)>& reply, double now) {
    const RoomCommand command = CommandOf(arguments);
    const double cost = rules->CostOf(command);
    // Has tests the connection's bucket without spending, so a request it cannot afford takes
    // nothing from the address, and one that the address refuses costs the connection nothing.
    const bool isAllowed =
        own.Has(now, cost) && (IsInRoom(command) || addressRequests->Allow(address, now, cost)) && own.Allow(now, cost);
    if (!isAllowed) reply({{"err", static_cast<int>(RoomError::RateLimited)}});
    return isAllowed;
}

RoomCommand RequestBudget::CommandOf(const Json& arguments) {
    if (!arguments.is_array() || arguments.empty()) return RoomCommand::None;
    // An unlisted number is kept as it is, and is charged to the address too.
    return static_cast<RoomCommand>(OnlinePayload::GetInt(arguments[0], "cmd", 0));
}

}  // namespace gabblo
