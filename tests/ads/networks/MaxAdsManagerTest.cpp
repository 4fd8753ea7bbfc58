#include "ads/networks/AdapterTest.h"

namespace gabblo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Outcome = AdScript::Outcome;

struct MaxAdsManagerTest : AdapterTest {
    MaxStandIn& network = services.max;
};

TEST_F(MaxAdsManagerTest, StartsWhenAskedAndAgainIfThatNeverEnded) {
    // Keeps start-up from ever ending, so that recovery has something to repeat.
    network.startsUp = false;
    // Recovery must not start a network that nobody has asked for yet.
    Max().RecoverAfterReconnect();
    Max().ShowBanner();
    host.RunFor(1);
    EXPECT_THAT(network.calls.All(), IsEmpty());
    EXPECT_THAT(services.appEvents.calls.All(), ElementsAre("initialize", "activate", "auto-log off"));

    Max().InitMax();
    // The repeated call is ignored while the first start-up is pending; the second "initialize" in
    // the log below comes from the recovery.
    Max().InitMax();
    host.RunFor(1);
    EXPECT_FALSE(Max().IsBannerShowing());
    network.startsUp = true;
    Max().RecoverAfterReconnect();
    host.RunFor(1);
    EXPECT_THAT(network.calls.All(),
                ElementsAre("initialize", "initialize", "load Interstitial max-interstitial",
                            "load Rewarded max-rewarded", "parameter adaptive_banner=false", "load Banner max-banner",
                            "load Mrec max-mrec", "load AppOpen max-app-open"));
    // The banner asked for before start-up was remembered and appears without a new request.
    EXPECT_TRUE(Max().IsBannerShowing());
    EXPECT_EQ(services.screen.Cards().size(), 1u) << "the medium rectangle stays hidden";
}

TEST_F(MaxAdsManagerTest, ASecondStartUpChangesNothing) {
    StartAds();
    const std::vector<std::string> started = network.calls.Take();
    network.ForgetStartUp();
    Max().RecoverAfterReconnect();
    // Raises the start-up event again, which must not load everything a second time.
    network.initialized.Raise();
    host.RunFor(1);
    EXPECT_THAT(network.calls.All(), IsEmpty());
    EXPECT_THAT(started, testing::Contains("load Banner max-banner"));

    Max().ShowBanner();
    host.RunFor(1);
    EXPECT_EQ(services.screen.Cards().size(), 1u);
}

TEST_F(MaxAdsManagerTest, TheAppEventSdkStopsTheGameWhileItCoversIt) {
    Max();
    host.Step();
    services.appEvents.SetGameShown(false);
    // The covered game is stopped through its time scale, and showing it again sets the scale back
    // to 1.
    EXPECT_EQ(Time::Scale(), 0);
    services.appEvents.SetGameShown(true);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(MaxAdsManagerTest, TheBackoffDoublesUpTo64SecondsAndASuccessRestartsIt) {
    network.SetScript(AdKind::Interstitial, noFill);
    StartAds(0.3f);
    // Seven waits reach the limit and show that it holds: after 64 comes 64, not 128. Waits allows
    // 70 seconds for each, just more than the longest.
    EXPECT_THAT(Waits(network.calls, "load Interstitial", 7), ElementsAre(2, 4, 8, 16, 32, 64, 64));

    network.SetScript({});
    // The next retry may be up to 64 seconds away.
    ASSERT_TRUE(host.RunUntil([] { return Max().HasInter(); }, 70));
    network.SetScript({.load = Outcome::Fail, .loadSeconds = 0, .show = Outcome::Fail, .showSeconds = 0});
    Max().ShowInterstitialAds({});
    // The reload follows the failed show at once, and the delay after it is 2 again because a load
    // had succeeded.
    EXPECT_THAT(Waits(network.calls, "load Interstitial", 2), ElementsAre(0, 2));
    EXPECT_FALSE(Max().AdsIsShowing()) << "a failed show has no close tail";
}

TEST_F(MaxAdsManagerTest, TheCloseTailLastsFiveSecondsOfGameTime) {
    network.SetScript({.closeAfter = 1});
    StartAds();
    Time::SetScale(0);
    // The fullscreen state must already be over when the callback runs, while the tail seen by
    // AdsIsShowing goes on.
    Max().ShowInterstitialAds(
        {.onComplete = [&] { trace.Add(Max().IsFullscreenAdShowing() ? "too-early" : "complete"); }});
    // Game time stands still, so these ten seconds use up none of the tail. The 4.9 seconds below
    // fall just short of its end and 0.2 more pass it.
    host.RunFor(10);
    EXPECT_EQ(trace.Take(), "complete");
    Time::SetScale(1);
    host.RunFor(4.9f);
    EXPECT_TRUE(Max().AdsIsShowing());
    host.RunFor(0.2f);
    EXPECT_FALSE(Max().AdsIsShowing());
}

TEST_F(MaxAdsManagerTest, AnAppOpenAdHasItsOwnBusyFlag) {
    network.SetScript({.closeAfter = 1});
    StartAds();
    Max().ShowOpenAds();
    EXPECT_TRUE(Max().IsAppOpenBusy());
    EXPECT_FALSE(Max().AdsIsShowing());
    host.RunFor(2);
    EXPECT_FALSE(Max().IsAppOpenBusy());
    EXPECT_TRUE(Max().HasAppOpenAd());

    // No ad is loaded for this other unit, so the call asks for one and does not make the adapter
    // busy.
    Max().ShowOpenAds("other");
    EXPECT_FALSE(Max().IsAppOpenBusy());
    EXPECT_EQ(network.calls.All().back(), "load AppOpen other");
}

TEST_F(MaxAdsManagerTest, OnlyTheRightUnitsRawEventUsesUpAHookAndItsFailureStopsNothing) {
    network.SetScript({.closeAfter = 1});
    StartAds();
    FullscreenAdCallbacks callbacks = Callbacks();
    callbacks.onDisplay = {};
    // Throws in place of noting "down". The callbacks after it must still run, and the error must
    // end up as a warning.
    callbacks.onBackgroundHidden = [] { throw std::runtime_error("boom"); };
    Max().ShowInterstitialAds(callbacks);
    // An empty text, an array, broken JSON, a name of the wrong type and another unit's event must
    // all be passed over. If one of them used up the hook, the real event could no longer bring
    // "up" at its proper place.
    for (const char* text :
         {"", "[1]", "{", R"({"name": 3})", R"({"name": "OnInterstitialDisplayedEvent", "adUnitId": "other"})"})
        network.Emit(text);
    host.RunFor(2);
    EXPECT_EQ(trace.Take(), "up hidden complete closed");
    EXPECT_THAT(host.log.Warnings(), ElementsAre("[MaxFullscreenBackgroundCallbacks] Raw callback failed: boom"));
}

}  // namespace
}  // namespace gabblo
