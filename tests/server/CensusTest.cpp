#include <map>

#include <gmock/gmock.h>

#include "server/Census.h"
#include "server/FileLimit.h"

namespace gabblo {
namespace {

using enum Presence;

class CensusTest : public testing::Test {
protected:
    using Table = std::vector<std::pair<std::string, Presence>>;

    void Open(int maxConnections, int maxPerAddress = 64, std::vector<std::string> proxies = {}) {
        Open({.maxConnections = maxConnections, .maxConnectionsPerAddress = maxPerAddress}, std::move(proxies));
    }

    void Open(const ConnectionRules& rules, std::vector<std::string> proxies = {}) {
        census = std::make_shared<Census>(
            rules, TrustedProxies(proxies),
            Census::Clock{
                .now = [this] { return now; },
                .after = [this](double seconds, Action call) { return timers.Add(now + seconds, std::move(call)); }});
    }

    /// A connection from `peer`, doing `presence` once its head has asked for a WebSocket, or not; its index among
    /// `places`, or none when it was refused.
    std::optional<int> Connect(const std::string& peer, Presence presence = Idle, bool isWebSocket = true) {
        std::shared_ptr<Census::Place> place = census->Enter(peer);
        if (!place) return std::nullopt;
        const int index = static_cast<int>(places.size());
        place->close = [this, index] { closed.push_back(index); };
        places.push_back(place);
        if (place->OnHead("", isWebSocket) != Guest::Turn::Now) return std::nullopt;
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

    /// A head from `peer` that is still awaited: its index among `places`, or none when it was refused.
    std::optional<int> Await(const std::string& peer) {
        std::shared_ptr<Census::Place> place = census->Enter(peer);
        if (!place) return std::nullopt;
        const int index = static_cast<int>(places.size());
        place->close = [this, index] { closed.push_back(index); };
        place->serve = [this, index](bool isServed) { served.emplace_back(index, isServed); };
        places.push_back(place);
        return index;
    }

    /// Runs what is due by `seconds` from now.
    void Advance(double seconds) {
        now += seconds;
        while (!timers.due.empty() && timers.due.begin()->first <= now) {
            auto [attached, call] = timers.due.extract(timers.due.begin()).mapped();
            if (*attached) call();
        }
    }

    struct Timers {
        Subscription Add(double at, Action call) {
            auto attached = std::make_shared<std::atomic<bool>>(true);
            due.emplace(at, std::pair{attached, std::move(call)});
            return Subscription(attached);
        }

        std::multimap<double, std::pair<std::shared_ptr<std::atomic<bool>>, Action>> due;
    };

    double now = 0;
    Timers timers;
    std::shared_ptr<Census> census;
    std::vector<std::shared_ptr<Census::Place>> places;
    std::vector<int> closed;
    std::vector<std::pair<int, bool>> served;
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

TEST_F(CensusTest, AwaitedHeadsHaveABudgetAndMakeWayAsPlacesDo) {
    const std::string a = "198.51.100.1", b = "198.51.100.2", c = "198.51.100.3", d = "198.51.100.4",
                      newcomer = "192.0.2.1";
    struct Case {
        std::string name;
        std::vector<std::string> heads;  ///< the oldest first
        std::string newcomer;
        std::optional<int> evicted;  ///< by index in the heads; none when the newcomer is refused
    };
    const Case cases[] = {
        {"the oldest of an address holding two more", {b, a, a, a}, newcomer, 1},
        {"the oldest of equals", {b, b, a, a}, newcomer, 0},
        {"from an address holding two more than the newcomer's", {a, a, a, b}, b, 0},
        {"not one holding fewer than that", {a, a, b, b}, a, std::nullopt},
        {"not from a crowd of one head an address", {a, b, c, d}, newcomer, std::nullopt},
        {"none past the address's share, with room to spare", {a, a, a}, a, std::nullopt},
        {"a trusted proxy's count only among all, and make way",
         {"10.0.0.9", "10.0.0.9", "10.0.0.9", "10.0.0.9"},
         "10.0.0.9",
         std::nullopt},
        {"even a trusted proxy's", {"10.0.0.9", "10.0.0.9", "10.0.0.9", a}, newcomer, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        places.clear();
        closed.clear();
        Open({.maxWaitingHeads = 4, .maxWaitingHeadsPerAddress = 3}, {"10.0.0.9"});
        for (const std::string& peer : test.heads) ASSERT_TRUE(Await(peer));
        EXPECT_EQ(Await(test.newcomer).has_value(), test.evicted.has_value());
        EXPECT_EQ(closed, test.evicted ? std::vector{*test.evicted} : std::vector<int>{});
    }
}

TEST_F(CensusTest, AHeadThatIsServedOrGoneLeavesItsShare) {
    Open({.maxWaitingHeads = 8, .maxWaitingHeadsPerAddress = 2});
    const std::string a = "198.51.100.1";
    ASSERT_TRUE(Await(a));
    ASSERT_TRUE(Await(a));
    EXPECT_FALSE(Await(a));
    EXPECT_EQ(places[0]->OnHead("", false), Guest::Turn::Now);
    ASSERT_TRUE(Await(a));
    places[1].reset();
    EXPECT_TRUE(Await(a));
}

// Until what was closed to make way has gone, it holds its file: the connections never hold more than their budgets.
TEST_F(CensusTest, WhatLeavesCountsUntilItHasGone) {
    Open({.maxWaitingHeads = 3, .maxWaitingHeadsPerAddress = 3, .maxLeaving = 1});
    const std::string a = "198.51.100.1";
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Await(a));
    ASSERT_TRUE(Await("192.0.2.1"));
    EXPECT_EQ(closed, std::vector{0});
    // Until then a dial would only be closed, so the listener is told to leave it in the port's backlog.
    int rooms = 0;
    EXPECT_TRUE(census->WaitForRoom([&] { ++rooms; }));
    EXPECT_FALSE(Await("192.0.2.2"));
    places[0].reset();
    EXPECT_EQ(rooms, 1);
    EXPECT_FALSE(census->WaitForRoom([&] { ++rooms; }));
    ASSERT_TRUE(Await("192.0.2.2"));
    EXPECT_EQ(closed, (std::vector{0, 1}));
    EXPECT_EQ(Census::Files({.maxConnections = 10, .maxWaitingHeads = 3, .maxLeaving = 1}), 14);
}

TEST_F(CensusTest, PlacesHeadsAndTheServersOwnFilesFitTheFileLimit) {
    const ConnectionRules rules;
    for (const rlim_t files : {64, 256, 1088, 4096, 20000, 1 << 20}) {
        SCOPED_TRACE(files);
        const ConnectionRules fitted = WithinFiles(rules, files, OwnFiles(8));
        EXPECT_LE(Census::Files(fitted) + OwnFiles(8), std::max<rlim_t>(files, 16 + OwnFiles(8)));
        EXPECT_GE(fitted.maxWaitingHeads, fitted.maxConnections / 5);  // both cut down alike
        EXPECT_LE(fitted.maxWaitingHeadsPerAddress, fitted.maxWaitingHeads);
        if (files >= 1 << 20) EXPECT_EQ(Census::Files(fitted), Census::Files(rules));
    }
}

// A head past its address's rate waits for its turn, the oldest first; one that goes first spends nothing, and GETs
// spend apart from WebSockets.
TEST_F(CensusTest, AnAddressPastItsDialsIsServedInTurn) {
    Open({.dialsPerSecondPerAddress = 1,
          .dialBurstPerAddress = 1,
          .getsPerSecondPerAddress = 1,
          .getBurstPerAddress = 1});
    const std::string a = "198.51.100.1", b = "198.51.100.2";
    const auto head = [&](const std::string& peer, bool isWebSocket) {
        return places[*Await(peer)]->OnHead("", isWebSocket);
    };
    using enum Guest::Turn;
    EXPECT_EQ(head(a, true), Now);
    EXPECT_EQ(head(a, true), Later);  // 1
    EXPECT_EQ(head(a, true), Later);  // 2
    EXPECT_EQ(head(a, true), Later);  // 3
    EXPECT_EQ(head(b, true), Now);
    EXPECT_EQ(head(a, false), Now);
    EXPECT_EQ(head(a, false), Later);  // 6
    Advance(1);
    EXPECT_EQ(served, (std::vector<std::pair<int, bool>>{{1, true}, {6, true}}));

    places[2].reset();
    Advance(1);
    EXPECT_EQ(served.back(), std::pair(3, true));
    Advance(1);
    EXPECT_EQ(served.size(), 3u);
    EXPECT_EQ(head(a, true), Now);
}

}  // namespace
}  // namespace gabblo
