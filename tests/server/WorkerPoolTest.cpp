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

}  // namespace
}  // namespace gabblo
