#include <chrono>
#include <future>
#include <mutex>
#include <string>

#include <gtest/gtest.h>
#include <sched.h>

#include "server/WorkerPool.h"

namespace gabblo {
namespace {

TEST(WorkerPool, CountsOnlyTheCoresThatItMayRunOn) {
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    EXPECT_EQ(WorkerPool::UsableCores(), static_cast<unsigned>(CPU_COUNT(&all)));

    int first = 0;
    while (!CPU_ISSET(first, &all)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    EXPECT_EQ(WorkerPool::UsableCores(), 1u);
    sched_setaffinity(0, sizeof all, &all);
}

// One thread, held while jobs of two addresses queue behind it: the address whose jobs took least of it goes next, and
// one with its most pending is refused.
TEST(WorkerPool, ServesTheAddressThatHadLeastAndBoundsEach) {
    WorkerPool pool(1, 3);
    std::promise<void> release;
    std::mutex mutex;
    std::string served;
    std::promise<void> done;
    const auto job = [&](char address) {
        return [&, address] {
            // An address's jobs cost the thread 5 ms each, b's next to nothing.
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(address == 'a' ? 5 : 0);
            while (std::chrono::steady_clock::now() < until) {
            }
            const std::lock_guard lock(mutex);
            served += address;
            if (served.size() == 5) done.set_value();
        };
    };
    ASSERT_TRUE(pool.Post("held", [future = release.get_future().share()] { future.wait(); }));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(pool.Post("a", job('a')));
    EXPECT_FALSE(pool.Post("a", job('a')));
    EXPECT_TRUE(pool.Post("b", job('b')));
    EXPECT_TRUE(pool.Post("b", job('b')));
    release.set_value();
    done.get_future().wait();
    EXPECT_EQ(served, "abbaa");
}

}  // namespace
}  // namespace gabblo
