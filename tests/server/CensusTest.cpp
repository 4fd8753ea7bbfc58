#include <gmock/gmock.h>

#include "server/Census.h"

namespace gabblo {
namespace {

using enum Presence;

class CensusTest : public testing::Test {
protected:
    using Table = std::vector<std::pair<std::string, Presence>>;

    void Open(int maxConnections, int maxPerAddress = 64, std::vector<std::string> proxies = {}) {
        census = std::make_shared<Census>(
            ConnectionRules{.maxConnections = maxConnections, .maxConnectionsPerAddress = maxPerAddress},
            TrustedProxies(proxies));
    }

    /// A connection from `peer`, doing `presence` once its head has asked for a WebSocket, or not; its index among
    /// `places`, or none when it was refused.
    std::optional<int> Connect(const std::string& peer, Presence presence = Idle, bool isWebSocket = true) {
        std::shared_ptr<Census::Place> place = census->Enter(peer);
        if (!place) return std::nullopt;
        const int index = static_cast<int>(places.size());
        place->close = [this, index] { closed.push_back(index); };
        places.push_back(place);
        if (!place->OnHead("", isWebSocket)) return std::nullopt;
        if (isWebSocket) place->Reporter()(presence);
        return index;
    }

    void Fill(const Table& table) {
        Open(static_cast<int>(table.size()));
        for (const auto& [peer, presence] : table) ASSERT_TRUE(Connect(peer, presence));
    }

    static Table Of(const std::string& peer, int count, Presence presence) { return Table(count, {peer, presence}); }

    static Table Joined(std::initializer_list<Table> tables) {
        Table all;
        for (const Table& table : tables) all.insert(all.end(), table.begin(), table.end());
        return all;
    }

    std::shared_ptr<Census> census;
    std::vector<std::shared_ptr<Census::Place>> places;
    std::vector<int> closed;
};

TEST_F(CensusTest, ANewcomerTakesThePlaceOfTheFirstThatMayMakeWay) {
    const std::string household = "203.0.113.1", a = "198.51.100.1", b = "198.51.100.2", newcomer = "192.0.2.1";
    struct Case {
        std::string name;
        Table table;  ///< the oldest first
        std::string newcomer;
        std::optional<int> evicted;  ///< by index in the table; none when the newcomer is refused
    };
    const Case cases[] = {
        {"an idle one before a household in a match", Joined({Of(household, 4, InMatch), Of(a, 2, Idle)}), newcomer, 4},
        {"an idle one of any address before a lobby's", Joined({Of(a, 3, InRoom), Of(b, 2, Idle)}), newcomer, 3},
        {"a lobby's before a match's", Joined({Of(household, 4, InMatch), Of(a, 2, InRoom)}), newcomer, 4},
        {"a match's only when nothing else can go", Joined({Of(household, 4, InMatch), Of(a, 1, Idle)}), newcomer, 0},
        {"the oldest of equals", Joined({Of(b, 2, Idle), Of(a, 2, Idle)}), newcomer, 0},
        {"not two more than the newcomer", Joined({Of(a, 2, Idle), Of(b, 1, Idle)}), b, std::nullopt},
        {"not the newcomer's own", Of(a, 3, Idle), a, std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        places.clear();
        closed.clear();
        Fill(test.table);
        EXPECT_EQ(Connect(test.newcomer).has_value(), test.evicted.has_value());
        EXPECT_EQ(closed, test.evicted ? std::vector{*test.evicted} : std::vector<int>{});
    }
}

TEST_F(CensusTest, FollowsWhatTheRoomsReport) {
    const std::string a = "198.51.100.1", b = "198.51.100.2";
    Fill(Joined({Of(a, 2, InMatch), Of(b, 2, Idle)}));
    ASSERT_TRUE(Connect("192.0.2.1"));
    EXPECT_EQ(closed, std::vector{2});

    // The match is over for one of a's and another of b's has begun.
    places[0]->Reporter()(Idle);
    places[3]->Reporter()(InMatch);
    ASSERT_TRUE(Connect("192.0.2.2"));
    EXPECT_EQ(closed, (std::vector{2, 0}));

    // A report for a place that has gone does nothing.
    const auto report = places[0]->Reporter();
    places[0].reset();
    report(InMatch);
}

TEST_F(CensusTest, OnlyAWebSocketTakesAPlace) {
    Open(2);
    ASSERT_TRUE(Connect("198.51.100.1"));
    ASSERT_TRUE(Connect("198.51.100.1"));
    // A probe or a fetch of the configuration on a full table costs nobody a place.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Connect("192.0.2.1", Idle, false));
    EXPECT_TRUE(closed.empty());
    ASSERT_TRUE(Connect("192.0.2.1"));
    EXPECT_EQ(closed, std::vector{0});

    // Nor at an address that holds all that it may.
    Open(8, 1);
    ASSERT_TRUE(Connect("198.51.100.1"));
    EXPECT_TRUE(Connect("198.51.100.1", Idle, false));
    EXPECT_FALSE(Connect("198.51.100.1"));
}

TEST_F(CensusTest, AsManyWaitForTheirHeadsAsAnAddressMayHold) {
    Open(3, 2, {"10.0.0.9"});
    const auto wait = [&](const std::string& peer) { return census->Enter(peer); };
    std::vector<std::shared_ptr<Census::Place>> waiting{wait("198.51.100.1"), wait("198.51.100.1")};
    EXPECT_FALSE(wait("198.51.100.1"));
    EXPECT_TRUE(wait("198.51.100.2"));
    waiting[0]->close = [] {};
    waiting[0]->OnHead("", false);
    EXPECT_TRUE(waiting.emplace_back(wait("198.51.100.1")));

    // Behind a proxy, as many as the table has places.
    Open(3, 1, {"10.0.0.9"});
    waiting = {wait("10.0.0.9"), wait("10.0.0.9"), wait("10.0.0.9")};
    EXPECT_FALSE(wait("10.0.0.9"));
    EXPECT_FALSE(wait("198.51.100.1"));
    waiting.pop_back();
    EXPECT_TRUE(wait("198.51.100.1"));
}

}  // namespace
}  // namespace gabblo
