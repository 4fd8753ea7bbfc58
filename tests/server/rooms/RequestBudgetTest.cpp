#include <gtest/gtest.h>

#include "base/Json.h"
#include "protocol/OnlinePayload.h"
#include "protocol/RoomError.h"
#include "server/rooms/RequestBudget.h"

namespace gabblo {
namespace {

Json Request(RoomCommand command) {
    return Json::array({OnlinePayload::BuildEnvelope(command, Json::object())});
}

// How many of one command a connection is allowed in a row, from its burst of 12 and its address's of 6, and how
// many joins a neighbour at its address is allowed after them.
TEST(RequestBudgetTest, ARequestSpendsItsBucketsByWhatItCosts) {
    const RoomRules rules{.requestsPerSecond = 1e-6,
                          .requestBurst = 12,
                          .requestsPerSecondPerAddress = 1e-6,
                          .requestBurstPerAddress = 6,
                          .requestCosts = {{RoomCommand::Resume, 2}, {RoomCommand::CreateRoom, 3}}};
    struct Case {
        RoomCommand command;
        int allowed;
        int neighbourJoins;
    };
    for (const auto& [command, allowed, neighbourJoins] : {
             Case{RoomCommand::SetReady, 12, 6},  // about its own room: its connection's bucket alone
             Case{RoomCommand::Resume, 6, 6},     // two of it; the rooms charge a wrong token to the address
             Case{RoomCommand::JoinRoom, 6, 0},
             Case{RoomCommand::CreateRoom, 2, 0},  // three of each
             Case{RoomCommand::None, 6, 0},
         }) {
        SCOPED_TRACE(static_cast<int>(command));
        const auto addressRequests =
            std::make_shared<AddressBuckets>(rules.requestsPerSecondPerAddress, rules.requestBurstPerAddress);
        int refused = 0;
        const auto reply = [&](const Json& answer) {
            EXPECT_EQ(answer["err"], static_cast<int>(RoomError::RateLimited));
            ++refused;
        };
        const auto count = [&](RequestBudget budget, RoomCommand asked) {
            int taken = 0;
            while (budget.Allow(Request(asked), reply, 0)) ++taken;
            return taken;
        };
        EXPECT_EQ(count(RequestBudget(rules, addressRequests, "10.0.0.1"), command), allowed);
        EXPECT_EQ(count(RequestBudget(rules, addressRequests, "10.0.0.1"), RoomCommand::JoinRoom), neighbourJoins);
        EXPECT_EQ(refused, 2);
    }
}

}  // namespace
}  // namespace gabblo
