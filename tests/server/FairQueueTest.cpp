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

}  // namespace
}  // namespace gabblo
