/*
 * Checks which listeners an Event calls when the list changes during a raise.
 */
#include <gtest/gtest.h>

#include "base/Event.h"

namespace gabblo {

TEST(Event, ListenersMayComeAndGoWhileItIsRaised) {
    Event<char> event;
    std::string heard;
    Subscription second, late;
    const Subscription first = event.Subscribe([&](char c) {
        heard += c;
        second.Reset();
        if (!late) late = event.Subscribe([&](char) { heard += 'L'; });
    });
    second = event.Subscribe([&](char) { heard += '!'; });

    // Raising 'a' adds only "a", as second is removed before its turn and late is not called yet;
    // 'b' then adds "bL".
    event.Raise('a');
    event.Raise('b');
    EXPECT_EQ(heard, "abL");
}

}  // namespace gabblo
