/*
 * Tests a queue that shares service among addresses, so that a long backlog at one delays the
 * others little. It is driven in two ways: ServeTurn runs one waiting item of each address, while
 * Take hands out a single item whose cost Finish then charges to its address. The work leaves
 * marks in a list, text or counter, by which the order or number of runs is checked.
 */
#include <map>

#include <gmock/gmock.h>

#include "server/FairQueue.h"
#include "support/LogCapture.h"

namespace gabblo {
namespace {

// A queue on a clock that moves only when a test says, whose charges halve every second of it.
struct Queue {
    // The clock reads this field through the captured this, so a Queue must stay where it was
    // built.
    double now = 0;
    FairQueue queue{1, [this] { return now; }};
};

TEST(FairQueueTest, ABacklogDelaysAnotherAddressByOneTurn) {
    Queue fixture;
    FairQueue& queue = fixture.queue;
    std::vector<std::string> served;
    const auto push = [&](const std::string& address, int count) {
        // The address is copied because the work runs after push has returned.
        for (int i = 0; i < count; ++i) queue.Push(address, [&, address] { served.push_back(address); });
    };
    push("a", 100);
    push("b", 2);
    push("c", 1);
    push("a", 1);

    queue.ServeTurn();
    EXPECT_THAT(served, testing::ElementsAre("a", "b", "c"));
    // c had run dry, so its new item joins behind a and b in the next turn.
    queue.Push("c", [&] { served.push_back("late c"); });
    queue.ServeTurn();
    EXPECT_THAT(served, testing::ElementsAre("a", "b", "c", "a", "b", "late c"));
    while (!queue.IsEmpty()) queue.ServeTurn();
    EXPECT_EQ(served.size(), 105u);
}

TEST(FairQueueTest, WorkPushedDuringATurnWaitsForTheNext) {
    Queue fixture;
    FairQueue& queue = fixture.queue;
    int runs = 0;
    queue.Push("a", [&] {
        ++runs;
        queue.Push("a", [&] { ++runs; });
        queue.Push("b", [&] { ++runs; });
    });
    queue.ServeTurn();
    EXPECT_EQ(runs, 1);
    queue.ServeTurn();
    EXPECT_EQ(runs, 3);
    EXPECT_TRUE(queue.IsEmpty());
}

TEST(FairQueueTest, WorkThatRaisesIsAnsweredAndTheRestServed) {
    const LogCapture log;
    Queue fixture;
    FairQueue& queue = fixture.queue;
    std::vector<std::string> heard;
    // The third argument runs in place of work that threw. The failure still uses up a's turn, so
    // its second item waits for the next.
    queue.Push(
        "a", [] { throw std::runtime_error("broken request"); }, [&] { heard.push_back("a failed"); });
    queue.Push("a", [&] { heard.push_back("a"); });
    queue.Push("b", [&] { heard.push_back("b"); });

    queue.ServeTurn();
    EXPECT_THAT(heard, testing::ElementsAre("a failed", "b"));
    EXPECT_TRUE(log.Has("broken request"));
    queue.ServeTurn();
    EXPECT_THAT(heard, testing::ElementsAre("a failed", "b", "a"));
    EXPECT_TRUE(queue.IsEmpty());
}

// Each step pushes an item for an address, or `.` takes the next and charges it what its address's items cost, or `+`
// lets a half-life pass, or `~` two thousand of them.
TEST(FairQueueTest, ServesTheAddressThatHadLeastLatelyFirst) {
    struct Case {
        const char* name;
        std::string steps;
        std::map<char, double> costs;
        std::string served;
    };
    const Case cases[] = {
        {"a backlog delays a newcomer by one item", "aaaab......", {{'a', 1}, {'b', 1}}, "abaaa"},
        {"a dear item counts as several cheap ones", "aabbbb......", {{'a', 3}, {'b', 1}}, "abbbab"},
        {"a newcomer goes first until it has had as much", "aaaa..bb....", {{'a', 1}, {'b', 1}}, "aabbaa"},
        {"what an address had is kept while it is idle, and one kept busy goes after one used lightly",
         "a.a.a.a.b.+aabb....",
         {{'a', 1}, {'b', 1}},
         "aaaabbbaa"},
        {"what was had counts half as much a half-life later", "a.+abbb....", {{'a', 4}, {'b', 1}}, "abbab"},
        {"without that half-life between", "a.abbb....", {{'a', 4}, {'b', 1}}, "abbba"},
        {"charges far apart in time keep their order", "~aab...ab..", {{'a', 1}, {'b', 1}}, "ababa"},
    };
    // With costs 4 and 1, a.+abbb.... charges a 4, which the half-life cuts to 2; b is served
    // twice to reach 2, the tie goes to a, and the last b follows: abbab. Without the half-life b
    // gets all three first.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Queue fixture;
        FairQueue& queue = fixture.queue;
        std::string served;
        for (const char step : test.steps) {
            if (step == '+' || step == '~') {
                // Two thousand doublings or halvings pass the range of a double, so the order must
                // not rest on a scale that grows with the clock unchecked.
                fixture.now += step == '+' ? 1 : 2000;
            } else if (step != '.') {
                queue.Push(std::string(1, step), [&served, step] { served += step; });
            } else if (const std::optional<FairQueue::Taken> item = queue.Take()) {
                item->work();
                // Taking an item already counts for 1, so only the rest is charged here: 2 for a
                // cost of 3.
                queue.Finish(item->address, test.costs.at(item->address[0]) - 1);
            }
        }
        EXPECT_EQ(served, test.served);
        EXPECT_TRUE(queue.IsEmpty());
    }
}

TEST(FairQueueTest, CountsWhatIsWaitingAndWhatIsTaken) {
    Queue fixture;
    FairQueue& queue = fixture.queue;
    queue.Push("a", [] {});
    queue.Push("a", [] {});
    const std::optional<FairQueue::Taken> item = queue.Take();
    // A taken item stays pending until Finish.
    EXPECT_EQ(queue.Pending("a"), 2u);
    EXPECT_EQ(queue.Pending("b"), 0u);
    queue.Finish(item->address);
    EXPECT_EQ(queue.Pending("a"), 1u);
}

}  // namespace
}  // namespace gabblo
