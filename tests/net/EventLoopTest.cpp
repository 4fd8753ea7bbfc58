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

// So that a loop which outlives whatever may post to it never keeps what another's destruction would leave dangling.
TEST(EventLoop, DestroysWhatIsHandedToItOnceStoppedAtOnce) {
    EventLoop loop;
    loop.Stop();
    auto held = std::make_shared<int>();
    const std::weak_ptr<int> watched = held;
    loop.Post([held] {});
    const Subscription later = loop.After(std::chrono::seconds(0), [held = std::move(held)] {});
    EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace gabblo
