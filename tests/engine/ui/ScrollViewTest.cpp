/*
 * Scrolls a list of 3000 units in a window of 800 by drag and by wheel, and reads the result from
 * the content's anchored position. The offset is 0 at the top and grows as later content comes
 * into view, up to 3000 - 800 = 2200.
 */
#include <gtest/gtest.h>

#include "engine/flow/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"
#include "host/TestHost.h"

namespace gabblo {
namespace {

class ScrollViewTest : public testing::Test {
protected:
    float Offset() const { return view.content->rect.anchoredPosition.y; }

    // On this screen one pixel is two canvas units, so dragging by 50 pixels moves the content by
    // 100.
    TestHost host{{.screenSize = {960, 540}}};
    ScrollView& view = *host.SpawnUi([](Object& root) {
                                Object& window = root.AddChild("Window");
                                window.rect.sizeDelta = {800, 800};
                                window.Add<TouchArea>();
                                Object& list = window.AddChild("List");
                                list.rect = {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {}, {800, 3000}};
                                window.Add<ScrollView>().content = list;
                            })
                            .GetInChildren<ScrollView>();
};

TEST_F(ScrollViewTest, FollowsThePointerThenGlidesToRestEvenWhileTheGameIsPaused) {
    // With game time stopped, the glide can only come to rest if it runs on another clock.
    Time::SetScale(0);
    host.Drag({480, 200}, {480, 300});
    host.RunFor(3);
    const float rest = Offset();
    EXPECT_GT(rest, 400);
    host.RunFor(1);
    EXPECT_EQ(Offset(), rest);

    host.Send(input::PointerChanged{.position = {480, 300}, .down = true});
    host.Send(input::PointerMoved{{480, 250}});
    // Holding still for a second lets the speed die away, so the release starts no glide and the
    // content stays 100 units lower.
    host.RunFor(1);
    host.Send(input::PointerChanged{.position = {480, 250}, .down = false});
    host.RunFor(1);
    EXPECT_NEAR(Offset(), rest - 100, 0.1f);
}

TEST_F(ScrollViewTest, StaysWithinItsContent) {
    // The pointer is put over the window first, so that the wheel has something to turn.
    host.Send(input::PointerMoved{{480, 270}});
    host.Send(input::WheelTurned{{0, 3}});
    EXPECT_EQ(Offset(), 0);
    host.Send(input::WheelTurned{{0, -100}});
    EXPECT_EQ(Offset(), 2200);

    // Content shorter than the window has nowhere to scroll, so the offset returns to 0 on the
    // next frame.
    view.content->rect.sizeDelta.y = 500;
    host.Step();
    EXPECT_EQ(Offset(), 0);
}

}  // namespace
}  // namespace gabblo
