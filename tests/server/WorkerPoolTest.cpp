#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

#include <gtest/gtest.h>
#include <sched.h>

#include "base/Action.h"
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

// One thread, which jobs of addresses share: `a`'s cost it 5 ms each, the others' next to nothing.
class OneThread {
public:
    Action Job(char address) {
        return [this, address] {
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(address == 'a' ? 5 : 0);
            while (std::chrono::steady_clock::now() < until) {
            }
            const std::lock_guard lock(mutex);
            served += address;
            changed.notify_all();
        };
    }

    /// Holds the thread, so that what is posted next waits until `Release`.
    void Hold() {
        held = true;
        ASSERT_TRUE(pool.Post("held", [this] {
            std::unique_lock lock(mutex);
            changed.wait(lock, [this] { return !held; });
        }));
    }
    void Release() {
        const std::lock_guard lock(mutex);
        held = false;
        changed.notify_all();
    }

    /// What was served, once `count` jobs have been.
    std::string Served(std::size_t count) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return served.size() >= count; });
        return std::exchange(served, "");
    }

    WorkerPool pool{1, 3, 60};

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool held = false;  ///< under `mutex`
    std::string served;
};

// Held while jobs of two addresses queue behind it: the address whose jobs took least of it goes next, and one with
// its most pending is refused.
TEST(WorkerPool, ServesTheAddressThatHadLeastAndBoundsEach) {
    OneThread thread;
    thread.Hold();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(thread.pool.Post("a", thread.Job('a')));
    EXPECT_FALSE(thread.pool.Post("a", thread.Job('a')));
    EXPECT_TRUE(thread.pool.Post("b", thread.Job('b')));
    EXPECT_TRUE(thread.pool.Post("b", thread.Job('b')));
    thread.Release();
    EXPECT_EQ(thread.Served(5), "abbaa");
}

// What an address had is remembered once the thread has had nothing to do, as between the rounds of matches: the
// address that kept it busy goes after one that did not, though its jobs came first.
TEST(WorkerPool, RemembersWhoKeptItBusyWhileItWasIdle) {
    OneThread thread;
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(thread.pool.Post("a", thread.Job('a')));
    ASSERT_TRUE(thread.pool.Post("b", thread.Job('b')));
    EXPECT_EQ(thread.Served(4), "abaa");

    thread.Hold();
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(thread.pool.Post("a", thread.Job('a')));
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(thread.pool.Post("b", thread.Job('b')));
    thread.Release();
    EXPECT_EQ(thread.Served(4), "bbaa");
}

}  // namespace
}  // namespace gabblo
