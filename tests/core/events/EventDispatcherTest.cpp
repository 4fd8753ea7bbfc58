/*
 * Checks which listeners hear a dispatched event, in what order, and when they fall silent.
 */
#include <gmock/gmock.h>

#include "core/events/EventDispatcher.h"
#include "support/Trace.h"

namespace gabblo {
namespace {

struct Scored : IEventParam {
    int points = 0;
};

TEST(EventDispatcherTest, ListenersHearTheirOwnTypeInOrderUntilRemoved) {
    Trace trace;
    Subscription typed = EventDispatcher::AddListener<Scored>([&](Scored s) { trace.Add(std::to_string(s.points)); });
    const Subscription plain = EventDispatcher::AddListener<Scored>(trace.Note("plain"));
    const Subscription byType = EventDispatcher::AddListener(typeid(Scored), trace.Note("byType"));

    EventDispatcher::Dispatch(Scored{.points = 7});
    // An event of another type must leave no trace.
    EventDispatcher::Dispatch<EventDefine::OnWin>();
    EXPECT_EQ(trace.Take(), "7 plain");
    // Without an argument a default Scored is sent, hence 0, and only this form also reaches the
    // listener added by typeid.
    EventDispatcher::Dispatch<Scored>();
    EXPECT_EQ(trace.Take(), "0 plain byType");

    typed.Reset();
    EventDispatcher::Dispatch<Scored>();
    // Silences plain and byType although their subscriptions are still held, so the last dispatch
    // adds nothing.
    EventDispatcher::ClearAll();
    EventDispatcher::Dispatch<Scored>();
    EXPECT_EQ(trace.Take(), "plain byType");
}

}  // namespace
}  // namespace gabblo
