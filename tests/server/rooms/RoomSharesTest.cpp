/*
 * Checks how rooms are counted against the addresses that hold them, and which room is given up
 * for a newcomer. Set replaces a room's holders, an empty list forgets the room, and a third
 * argument of true marks it abandoned. ToMakeWayFor considers only rooms whose holders each hold
 * at least two more than the newcomer; among those it takes an abandoned one first, and otherwise
 * the oldest.
 */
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

    // Set replaces the list instead of adding to it, so "a" loses this room and keeps only BBBBBB.
    // Forgetting a room twice must not lower the count of "b" a second time.
    shares.Set("AAAAAA", {"b"});
    shares.Set("search 1", {});
    shares.Set("search 1", {});
    EXPECT_EQ(shares.HeldBy("a"), 1);
    EXPECT_EQ(shares.HeldBy("b"), 1);
    EXPECT_EQ(shares.HeldBy("c"), 0);
}

TEST(RoomSharesTest, ARoomMakesWayWhenEachOfItsHoldersHoldsTwoMoreThanTheNewcomer) {
    using Rooms = std::vector<std::pair<std::string, std::vector<std::string>>>;
    struct Case {
        std::string name;
        Rooms rooms;  ///< the oldest first
        std::set<std::string> abandoned;
        std::string newcomer;
        std::optional<std::string> taken;
        std::vector<std::string> gone = {};  ///< forgotten before the newcomer comes
    };
    // In "one holder too few", "a" holds three rooms but "b" only AB. The newcomer holds none, so
    // AB stays although abandoned, and A2 is the oldest that qualifies.
    const Case cases[] = {
        {"the oldest", {{"A1", {"a"}}, {"A2", {"a"}}, {"B1", {"b"}}}, {}, "c", "A1"},
        {"the oldest of any address", {{"B1", {"b"}}, {"A1", {"a"}}, {"B2", {"b"}}, {"A2", {"a"}}}, {}, "c", "B1"},
        {"first one abandoned", {{"A1", {"a"}}, {"A2", {"a"}}, {"A3", {"a"}}, {"B1", {"b"}}}, {"A2", "B1"}, "c", "A2"},
        {"abandoned across addresses",
         {{"A1", {"a"}}, {"A2", {"a"}}, {"A3", {"a"}}, {"B1", {"b"}}, {"B2", {"b"}}},
         {"B2"},
         "c",
         "B2"},
        {"not two more", {{"A1", {"a"}}, {"A2", {"a"}}, {"B1", {"b"}}}, {}, "b", std::nullopt},
        {"not from the newcomer", {{"A1", {"a"}}, {"A2", {"a"}}, {"A3", {"a"}}, {"B1", {"b"}}}, {}, "b", "A1"},
        {"held in pairs", {{"AB", {"a", "b"}}, {"AB2", {"a", "b"}}}, {}, "c", "AB"},
        {"a pair abandoned", {{"A1", {"a"}}, {"A2", {"a"}}, {"AB", {"a", "b"}}, {"B2", {"b"}}}, {"AB"}, "c", "AB"},
        {"one holder too few", {{"AB", {"a", "b"}}, {"A2", {"a"}}, {"A3", {"a"}}}, {"AB"}, "c", "A2"},
        {"the pair's own size", {{"AB", {"a", "b"}}, {"AB2", {"a", "b"}}}, {}, "a", std::nullopt},
        {"a holder's count falls", {{"AB", {"a", "b"}}, {"A2", {"a"}}, {"B2", {"b"}}}, {}, "c", "A2", {"B2"}},
        {"nobody", {}, {}, "c", std::nullopt},
    };
    for (const Case& test : cases) {
        RoomShares shares;
        for (const auto& [room, holders] : test.rooms) shares.Set(room, holders);
        // Abandoned rooms are marked in a second pass, so that all ages are settled by the first
        // one.
        for (const auto& [room, holders] : test.rooms) {
            if (test.abandoned.contains(room)) shares.Set(room, holders, true);
        }
        for (const std::string& room : test.gone) shares.Set(room, {});
        EXPECT_EQ(shares.ToMakeWayFor(test.newcomer), test.taken) << test.name;
    }
    // A room keeps its age as its holders change, and is no longer taken first once a player is back.
    RoomShares shares;
    shares.Set("A1", {"a", "b"});
    shares.Set("A2", {"a"}, true);
    shares.Set("A1", {"a"});
    shares.Set("A3", {"a"});
    EXPECT_EQ(shares.ToMakeWayFor("c"), "A2");
    shares.Set("A2", {"a"});
    EXPECT_EQ(shares.ToMakeWayFor("c"), "A1");
}

}  // namespace
}  // namespace gabblo
