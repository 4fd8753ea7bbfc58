#include <set>

#include <gmock/gmock.h>

#include "server/rooms/RoomShares.h"

namespace gabblo {
namespace {

TEST(RoomSharesTest, CountsEachAddressOnceARoomAsItsHoldersChange) {
    RoomShares shares;
    shares.Set("AAAAAA", {"a", "b"});
    shares.Set("BBBBBB", {"a"});
    shares.Set("search 1", {"b"});
    EXPECT_EQ(shares.HeldBy("a"), 2);
    EXPECT_EQ(shares.HeldBy("b"), 2);

    shares.Set("AAAAAA", {"b"});
    shares.Set("search 1", {});
    shares.Set("search 1", {});
    EXPECT_EQ(shares.HeldBy("a"), 1);
    EXPECT_EQ(shares.HeldBy("b"), 1);
    EXPECT_EQ(shares.HeldBy("c"), 0);
}

TEST(RoomSharesTest, TheAddressThatHoldsMostMakesWayWithWhatNobodyIsIn) {
    const auto none = [](const std::string&) { return false; };
    struct Case {
        std::string name;
        std::vector<std::pair<std::string, std::vector<std::string>>> rooms;  ///< the oldest first
        std::set<std::string> abandoned;
        std::string newcomer;
        std::optional<std::string> taken;
    };
    const Case cases[] = {
        {"the oldest", {{"A1", {"a"}}, {"A2", {"a"}}, {"B1", {"b"}}}, {}, "c", "A1"},
        {"first one abandoned", {{"A1", {"a"}}, {"A2", {"a"}}, {"A3", {"a"}}, {"B1", {"b"}}}, {"A2", "B1"}, "c", "A2"},
        {"not two more", {{"A1", {"a"}}, {"A2", {"a"}}, {"B1", {"b"}}}, {}, "b", std::nullopt},
        {"not from the newcomer", {{"A1", {"a"}}, {"A2", {"a"}}, {"A3", {"a"}}, {"B1", {"b"}}}, {}, "b", "A1"},
        {"not shared", {{"AB", {"a", "b"}}, {"A2", {"a"}}, {"A3", {"a"}}, {"B1", {"b"}}}, {"AB"}, "c", "A2"},
        {"all shared", {{"AB", {"a", "b"}}, {"AB2", {"a", "b"}}}, {}, "c", std::nullopt},
        {"nobody", {}, {}, "c", std::nullopt},
    };
    for (const Case& test : cases) {
        RoomShares shares;
        for (const auto& [room, holders] : test.rooms) shares.Set(room, holders);
        const auto isAbandoned = [&](const std::string& room) { return test.abandoned.contains(room); };
        EXPECT_EQ(shares.ToMakeWayFor(test.newcomer, isAbandoned), test.taken) << test.name;
    }
    // A room keeps its age as its holders change.
    RoomShares shares;
    shares.Set("A1", {"a", "b"});
    shares.Set("A2", {"a"});
    shares.Set("A1", {"a"});
    EXPECT_EQ(shares.ToMakeWayFor("c", none), "A1");
}

}  // namespace
}  // namespace gabblo
