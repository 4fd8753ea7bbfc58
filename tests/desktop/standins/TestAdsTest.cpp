#include <thread>

#include <gtest/gtest.h>

#include "desktop/standins/StandIns.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ShortcutKey.h"
#include "host/TestHost.h"
#include "support/Trace.h"

namespace gabblo {
namespace {

struct FrameCounter : Component {
    void OnUpdate() override { ++frames; }
    int frames = 0;
};

struct Clicks : Component, PointerHandler {
    void OnPointerClick(const PointerEvent&) override { ++count; }
    int count = 0;
};

struct TestAdsTest : testing::Test {
    void ShowMaxAd(AdFormat format) {
        services.max.Load(format, "unit");
        ASSERT_TRUE(host.RunUntil([&] { return services.max.IsReady(format, "unit"); }));
        services.max.Show(format, "unit");
        ASSERT_TRUE(host.RunUntil([&] { return Engine::IsSuspended(); }));
    }

    void ShowNative(AdKind kind, AdFrame frame = {}, std::optional<double> closableAfter = {}) {
        services.nativeAds.Show({kind, "unit", std::string(ToString(kind)), nullptr, frame, closableAfter});
    }

    Trace trace;
    TestHost host;
    StandIns& services = host.Services();
};

TEST_F(TestAdsTest, FullscreenAdsSuspendTheGameAndEachClosesWithinThreeSeconds) {
    const FrameCounter& game = World::SceneRoot().AddChild("Game").Add<FrameCounter>();
    const Subscription hidden =
        services.max.Events(AdFormat::Interstitial).hidden.Subscribe([&, main = std::this_thread::get_id()](auto&&...) {
            trace.Add(std::this_thread::get_id() != main && Engine::IsSuspended() ? "hidden" : "misplaced");
        });
    ShowMaxAd(AdFormat::Interstitial);
    ShowNative(AdKind::NativeFull);
    const int framesBefore = game.frames;
    EXPECT_FALSE(host.CanTap("TestAd/Close"));

    // Both ads were asked for above, and they show one after the other in that order. The game's
    // frame count must not move in between, when the first has closed and the second takes over.
    for (const AdKind kind : {AdKind::Interstitial, AdKind::NativeFull}) {
        host.RunFor(0.5f);
        EXPECT_EQ(services.screen.Fullscreen().value().kind, kind);
        EXPECT_TRUE(host.Shows("Test ad"));
        host.Snapshot(fmt::format("standins/{}", ToString(kind)));
        EXPECT_EQ(game.frames, framesBefore);
        // With the half second above, this leaves the close button about three seconds from when
        // the ad came up.
        host.Tap("TestAd/Close", 2.6f);
    }
    host.Step(3);
    EXPECT_GT(game.frames, framesBefore);
    EXPECT_FALSE(host.Shows("Test ad"));
    EXPECT_EQ(trace.Take(), "hidden");
}

TEST_F(TestAdsTest, EscapeClosesAFullscreenAdOnlyOnceItsCloseButtonShows) {
    // A popup of the game's, whose close button Escape would press.
    const Clicks& gameClose = *host.SpawnUi([](Object& root) {
                                       Object& close = root.AddChild("PopupClose");
                                       close.rect.sizeDelta = {100, 100};
                                       close.Add<TouchArea>();
                                       close.Add<ShortcutKey>();
                                       close.Add<Clicks>();
                                   })
                                   .GetInChildren<Clicks>();
    // A view with no countdown, which the fullscreen ads then cover. It is here to show that
    // Escape passes it by.
    ShowNative(AdKind::NativeCollapse, {.anchor = {1, 0}, .size = {468, 220}}, 0);
    ShowMaxAd(AdFormat::Interstitial);
    ShowNative(AdKind::NativeFull);

    for (const AdKind kind : {AdKind::Interstitial, AdKind::NativeFull}) {
        host.RunFor(0.5f);
        // Escape during the countdown must neither close the ad nor be kept for later.
        host.Press(Key::Escape);
        host.Step(3);
        EXPECT_EQ(services.screen.Fullscreen().value().kind, kind) << "its countdown still runs";
        ASSERT_TRUE(host.RunUntil([&] { return host.CanTap("TestAd/Close"); }, 3));
        host.Press(Key::Escape);
        host.Step(3);
        // After the last ad there is no fullscreen card left, so an empty one takes its place in
        // the comparison.
        EXPECT_NE(services.screen.Fullscreen().value_or(AdCard{}).kind, kind);
    }
    EXPECT_FALSE(Engine::IsSuspended());
    EXPECT_EQ(gameClose.count, 0) << "the game beneath heard nothing";

    // With the ads gone, the same key reaches the popup. This proves that its button works, and
    // that the ads were what kept the earlier presses from it.
    host.Press(Key::Escape);
    EXPECT_EQ(gameClose.count, 1);
    EXPECT_TRUE(services.screen.Find(AdKind::NativeCollapse)) << "a view that covers part of the screen is no popup";
}

TEST_F(TestAdsTest, ARewardedAdPaysOnlyWhenWatched) {
    MaxAdEvents& events = services.max.Events(AdFormat::Rewarded);
    const Subscription reward = events.rewardReceived.Subscribe([&](auto&&...) { trace.Add("reward"); });
    const Subscription hidden = events.hidden.Subscribe([&](auto&&...) { trace.Add("hidden"); });
    // Closing is possible after both times, but 1.5 s is too short to earn the reward. After 3.1 s
    // the reward has to come before the ad is reported hidden.
    for (const auto& [seconds, expected] : {std::pair(1.5f, "hidden"), {3.1f, "reward hidden"}}) {
        ShowMaxAd(AdFormat::Rewarded);
        host.RunFor(seconds);
        host.Snapshot(fmt::format("standins/Rewarded-{}", seconds));
        host.Tap("TestAd/Close");
        host.Step(3);
        EXPECT_EQ(trace.Take(), expected);
    }
}

TEST_F(TestAdsTest, BannersStayInsideTheStripThatTheGameKeepsFree) {
    const auto banner = services.admob.CreateBannerView("unit", {services.admob.SafeAreaWidth(), 50}, AdAnchor::Bottom);
    banner->Load({});
    services.max.CreateView(AdFormat::Banner, "unit", AdAnchor::Bottom);
    services.max.ShowView(AdFormat::Banner, "unit");
    ShowNative(AdKind::NativeBanner, {.size = {468, 70}});
    host.RunFor(1);

    for (const Vec2& size : {Vec2(1024, 768), Vec2(2560, 1080), Vec2(640, 360)}) {
        host.Resize(size);
        // The strip is 70 units of 1/160 inch high, so at 320 dpi it would be 140 pixels. The
        // negative inset widens it by half a pixel on each side to allow for rounding.
        const Rect strip = Rect{{}, {size.x, 70 * Screen::Dpi() / 160}}.Inset(-0.5f);
        const std::vector<Object*> cards = host.Find("AdViews")->Children();
        // One banner from each of the three sources. Without this check, a missing card would
        // simply go unexamined in the loop.
        EXPECT_EQ(cards.size(), 3u);
        for (const Object* card : cards)
            EXPECT_TRUE(strip.Contains(card->WorldRect().min) && strip.Contains(card->WorldRect().max));
    }
}

TEST_F(TestAdsTest, ViewsSitWhereTheyAreAskedToAndOnlyTheirOwnButtonsCloseThem) {
    services.max.CreateView(AdFormat::Mrec, "unit", AdPoint{30, 60});
    services.max.ShowView(AdFormat::Mrec, "unit");
    host.RunFor(1);
    const float density = services.max.ScreenDensity();
    const Rect mrec = host.Find("TestAdView")->WorldRect();
    EXPECT_NEAR(mrec.min.x, 30 * density, 0.5f);
    // The ad's point counts down from the top of the screen, but world y counts up from the
    // bottom, so the top edge is the height less 60 units.
    EXPECT_NEAR(mrec.max.y, Screen::Size().y - 60 * density, 0.5f);
    EXPECT_NEAR(mrec.Width(), 300 * density, 0.5f);

    ShowNative(AdKind::NativeCollapse, {.anchor = {1, 0}, .size = {468, 220}}, 1);
    ShowNative(AdKind::NativeIcon, {.anchor = {1, 1}, .size = {120, 120}});
    ShowNative(AdKind::NativeBanner, {.size = {468, 70}});
    ShowNative(AdKind::Banner, {.offset = {0, -90}, .size = {320, 50}});
    host.RunFor(2);
    host.Snapshot("standins/views");
    EXPECT_FALSE(Engine::IsSuspended());
    // Of these views only the collapsing one was given a time after which it can be closed, and
    // the two seconds above have passed it.
    host.Tap("TestAdView/Close");
    host.Step(2);
    EXPECT_FALSE(services.screen.Find(AdKind::NativeCollapse));
    // Five views were shown and one was closed, so its button took none of the others along.
    EXPECT_EQ(services.screen.Cards().size(), 4u);
}

TEST_F(TestAdsTest, OnlyMinimisingCountsAsATripToTheBackground) {
    const Subscription listener = services.admob.appStateChanged.Subscribe(
        [&](AppState state) { trace.Add(state == AppState::Foreground ? "foreground" : "background"); });
    // This ad suspends the game as well, but the app itself stays in front, so no change of state
    // may be reported.
    ShowMaxAd(AdFormat::AppOpen);
    host.Tap("TestAd/Close");
    host.RunFor(1);
    EXPECT_EQ(trace.Take(), "");

    // Pausing and resuming, as minimising the window does, has to report each change once and in
    // order.
    host.Send(input::PauseChanged{true});
    host.Send(input::PauseChanged{false});
    host.Step(2);
    EXPECT_EQ(trace.Take(), "background foreground");
}

}  // namespace
}  // namespace gabblo
