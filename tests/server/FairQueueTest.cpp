#include <map>

#include <gmock/gmock.h>

#include "server/FairQueue.h"
#include "support/LogCapture.h"

namespace gabblo {
namespace {

TEST(FairQueueTest, ABacklogDelaysAnotherAddressByOneTurn) {
    FairQueue queue;
    std::vector<std::string> served;
    const auto push = [&](const std::string& address, int count) {
        for (int i = 0; i < count; ++i) queue.Push(address, [&, address] { served.push_back(address); });
    };
    push("a", 100);
    push("b", 2);
    push("c", 1);
    push("a", 1);

    queue.ServeTurn();
    EXPECT_THAT(served, testing::ElementsAre("a", "b", "c"));
    queue.Push("c", [&] { served.push_back("late c"); });
    queue.ServeTurn();
    EXPECT_THAT(served, testing::ElementsAre("a", "b", "c", "a", "b", "late c"));
    while (!queue.IsEmpty()) queue.ServeTurn();
    EXPECT_EQ(served.size(), 105u);
}

TEST(FairQueueTest, WorkPushedDuringATurnWaitsForTheNext) {
    FairQueue queue;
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
    FairQueue queue;
    std::vector<std::string> heard;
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

// Each step pushes an item for an address, or `.` takes the next and charges it what its address's items cost.
TEST(FairQueueTest, ServesTheAddressChargedLeastLatelyFirst) {
    struct Case {
        const char* name;
        std::string steps;
        std::map<char, double> costs;
        std::string served;
    };
    const Case cases[] = {
        {"a backlog delays a newcomer by one item", "aaaab......", {{'a', 1}, {'b', 1}}, "abaaa"},
        {"a dear item counts as several cheap ones", "aabbbb......", {{'a', 3}, {'b', 1}}, "abbbab"},
        {"a newcomer starts level with the work begun", "aaaa..bb....", {{'a', 1}, {'b', 1}}, "aababa"},
        {"one who waited while others were served banks nothing",
         "aaaaaa...bbb......",
         {{'a', 1}, {'b', 1}},
         "aaabababa"},
        {"with nothing pending, what was charged is forgotten", "aa..abab....", {{'a', 5}, {'b', 1}}, "aaabba"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        FairQueue queue;
        std::string served;
        for (const char step : test.steps) {
            if (step != '.') {
                queue.Push(std::string(1, step), [&served, step] { served += step; });
                continue;
            }
            const std::optional<FairQueue::Taken> item = queue.Take();
            if (!item) continue;
            item->work();
            queue.Finish(item->address, test.costs.at(item->address[0]) - 1);
        }
        EXPECT_EQ(served, test.served);
        EXPECT_TRUE(queue.IsEmpty());
    }
}

TEST(FairQueueTest, CountsWhatIsWaitingAndWhatIsTaken) {
    FairQueue queue;
    queue.Push("a", [] {});
    queue.Push("a", [] {});
    const std::optional<FairQueue::Taken> item = queue.Take();
    EXPECT_EQ(queue.Pending("a"), 2u);
    EXPECT_EQ(queue.Pending("b"), 0u);
    queue.Finish(item->address);
    EXPECT_EQ(queue.Pending("a"), 1u);
}

}  // namespace
}  // namespace gabblo
