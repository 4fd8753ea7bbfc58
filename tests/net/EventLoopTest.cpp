#include <memory>

#include <gtest/gtest.h>

#include "net/transport/EventLoop.h"

namespace gabblo {
namespace {

// A handler may hold what belongs to another loop, which may not outlive this one's thread by long.
TEST(EventLoop, LetsGoOfWhatIsLeftToRunWhenItStops) {
    const auto held = std::make_shared<int>();
    EventLoop loop;
    const Subscription later = loop.After(std::chrono::hours(1), [held] {});
    loop.Stop();
    EXPECT_EQ(held.use_count(), 1);
}

}  // namespace
}  // namespace gabblo
