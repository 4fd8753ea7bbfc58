#include <thread>

#include "ads/networks/AdapterTest.h"

// What the two adapters promise alike.
namespace gabblo {
namespace {

using testing::IsEmpty;
using Outcome = AdScript::Outcome;

struct AdNetworkAdapterTest : AdapterTest, testing::WithParamInterface<AdSource> {
    using AdapterTest::AdapterTest;

    bool IsAdmob() const { return GetParam() == AdSource::Admob; }
    // The cast gives both branches the common base type, without which the conditional expression
    // would not compile.
    AdNetworkAdapter& Adapter() const { return IsAdmob() ? static_cast<AdNetworkAdapter&>(Admob()) : Max(); }
    AdNetworkStandIn& Network() { return IsAdmob() ? static_cast<AdNetworkStandIn&>(services.admob) : services.max; }
    bool IsShowing() const { return IsAdmob() ? Admob().IsShowingAd() : Max().IsFullscreenAdShowing(); }

    // Every kind but Rewarded ends up as an interstitial, so this cannot show a banner or an app
    // open ad.
    void Show(AdKind kind, FullscreenAdCallbacks callbacks) const {
        kind == AdKind::Rewarded ? Adapter().ShowRewardedAds(callbacks) : Adapter().ShowInterstitialAds(callbacks);
    }
};

TEST_P(AdNetworkAdapterTest, EveryShowEndsOnceAndTheNextAdLoads) {
    struct Case {
        AdKind kind;
        AdScript script;
        // Callback words in the order they must arrive. "up" and "down" come from the background
        // hooks and turn into "late" if a hook runs on the main thread.
        std::string expected;
    };
    const std::string watched = "up display down hidden complete closed";
    // The reward comes before the ad is hidden with Admob, but after it with Max, so only the
    // rewarded order depends on the parameter.
    const std::string rewarded = IsAdmob() ? "up display down complete hidden closed" : watched;
    // An interstitial completes however soon it is closed, while a rewarded ad closed after 1
    // second ends without "complete". When the network drops its close notice, "down" and "hidden"
    // are missing, yet the show must still complete and close.
    const Case cases[] = {
        {AdKind::Interstitial, {.closeAfter = 1}, watched},
        {AdKind::Interstitial, {.closeAfter = 60}, watched},
        {AdKind::Interstitial, {.closeAfter = 1, .doublesCallbacks = true}, watched},
        {AdKind::Interstitial, {.show = Outcome::Fail, .doublesCallbacks = true}, "fail"},
        {AdKind::Interstitial, {.show = Outcome::Silent}, "fail"},
        {AdKind::Interstitial, {.showSeconds = 12, .closeAfter = 1}, watched},
        {AdKind::Interstitial, {.closeAfter = 1, .dropsDisplayed = true}, "down hidden complete closed"},
        {AdKind::Interstitial, {.closeAfter = 1, .dropsClosed = true}, "up display complete closed"},
        {AdKind::Rewarded, {.closeAfter = 3, .doublesCallbacks = true}, rewarded},
        {AdKind::Rewarded, {.closeAfter = 1}, "up display down hidden closed"},
        {AdKind::Rewarded,
         {.closeAfter = 3, .rewardsAfterClose = true},
         IsAdmob() ? "up display down hidden closed complete" : watched},
        {AdKind::Rewarded, {.closeAfter = 3, .dropsClosed = true}, "up display complete closed"},
        {AdKind::Rewarded, {.show = Outcome::Fail}, "fail"},
        {AdKind::Rewarded, {.show = Outcome::Silent}, "fail"},
        {AdKind::Rewarded, {.showSeconds = 12, .closeAfter = 3}, rewarded},
    };
    StartAds();
    for (const auto& [kind, script, expected] : cases) {
        SCOPED_TRACE(expected);
        Network().SetScript(script);
        // Empties the log, so that the load count below covers this show alone.
        Network().calls.Take();
        Show(kind, Callbacks());
        EXPECT_TRUE(IsShowing());
        // The limit of 70 seconds leaves room for the longest script, which closes after 60.
        ASSERT_TRUE(host.RunUntil([&] { return !IsShowing(); }, 70));
        // Leaves time for doubled callbacks, a reward after the close and the reload, which may
        // all come once the adapter is no longer busy.
        host.RunFor(1);
        EXPECT_EQ(trace.Take(), expected);
        // The count goes by prefix and so covers every format: one show may cause just one load,
        // even when its callbacks are doubled.
        EXPECT_EQ(Network().calls.Count("load"), 1);
        EXPECT_TRUE(Adapter().HasInter() && Adapter().HasReward());
    }
}

TEST_P(AdNetworkAdapterTest, ASecondRequestFailsAtOnceAndLeavesTheFirstAlone) {
    Network().SetScript({.closeAfter = 1});
    // Nothing has been started, so there is no ad to show. The failure must be in the trace before
    // the host runs again.
    Adapter().ShowRewardedAds(Callbacks());
    EXPECT_EQ(trace.Take(), "fail");

    StartAds();
    Adapter().ShowInterstitialAds({.onComplete = trace.Note("first")});
    // The first ad is still up. Only this second request may fail, and the first keeps its own
    // callback.
    Adapter().ShowInterstitialAds(Callbacks());
    EXPECT_EQ(trace.Take(), "fail");
    host.RunFor(2);
    EXPECT_EQ(trace.Take(), "first");
    // One revenue report means that only one ad was really shown.
    EXPECT_EQ(services.adjust.adRevenues.All().size(), 1u);
}

TEST_P(AdNetworkAdapterTest, AdRemovalDuringAnInterstitialStillCompletesItOnce) {
    Network().SetScript({.closeAfter = 3});
    StartAds();
    Adapter().ShowBanner();
    Adapter().ShowMRec(0, 0, {}, {});
    host.RunFor(1);
    ASSERT_EQ(services.screen.Cards().size(), 2u);

    Adapter().ShowInterstitialAds(Callbacks());
    // Removal comes before the host has run again, so the adapter must end the show itself. That
    // is why "up", "display" and the others are missing from the trace below.
    RemoveAds();
    EXPECT_FALSE(IsShowing());
    Network().calls.Take();
    // Runs well past the scripted close at 3 seconds, which must not complete the show a second
    // time. The emptied call log also proves that nothing is loaded in this time.
    host.RunFor(20);
    EXPECT_EQ(trace.Take(), "complete closed");
    EXPECT_THAT(services.screen.Cards(), IsEmpty());
    EXPECT_THAT(Network().calls.All(), IsEmpty());
    // Rewarded ads are left out here because they outlive ad removal, as the requests below show.
    EXPECT_FALSE(Adapter().HasInter() || Adapter().HasAppOpenAd() || Adapter().IsBannerShowing());

    Adapter().ShowBanner();
    // After removal a medium rectangle still answers, but with its failure callback, so the caller
    // is not left waiting.
    Adapter().ShowMRec(0, 0, trace.Note("mrec"), trace.Note("no-mrec"));
    Adapter().ShowRewardedAds({.onComplete = trace.Note("reward")});
    host.RunFor(5);
    EXPECT_EQ(trace.Take(), "no-mrec reward");
    EXPECT_THAT(services.screen.Cards(), IsEmpty());
    EXPECT_TRUE(Adapter().HasReward());
}

TEST_P(AdNetworkAdapterTest, RetriesWaitForGameTimeButRecoveryDoesNot) {
    Network().SetScript(noFill);
    StartAds();
    // Stops game time while retries are pending. The network would now fill a request, so an empty
    // log means that none was made.
    Time::SetScale(0);
    Network().SetScript({});
    Network().calls.Take();
    host.RunFor(10);
    EXPECT_THAT(Network().calls.All(), IsEmpty());

    Adapter().RecoverAfterReconnect();
    // The second recovery must not load again what the first is already loading.
    Adapter().RecoverAfterReconnect();
    host.RunFor(1);
    EXPECT_TRUE(Adapter().HasInter() && Adapter().HasReward() && Adapter().HasAppOpenAd());
    Time::SetScale(1);
    // Game time runs again, long enough for the old retries to come due. The count stays at one,
    // so recovery has replaced them.
    host.RunFor(20);
    EXPECT_EQ(Network().calls.Count("load Rewarded"), 1);
}

TEST_P(AdNetworkAdapterTest, OnlyRewardedAdsAreRetriedAfterAdRemoval) {
    Network().SetScript({.load = Outcome::Fail});
    StartAds(0.4f);
    RemoveAds();
    Network().calls.Take();
    host.RunFor(10);
    // Without this check the comparison below would also pass with no loads at all, as 0 equals 0.
    EXPECT_GT(Network().calls.Count("load Rewarded"), 0);
    EXPECT_EQ(Network().calls.Count("load"), Network().calls.Count("load Rewarded"));
}

TEST_P(AdNetworkAdapterTest, AMediumRectangleAnswersItsLatestRequestOnce) {
    const auto show = [&](float x) { Adapter().ShowMRec(x, 20, trace.Note("loaded"), trace.Note("failed")); };
    Network().SetScript(AdKind::Mrec, {.load = Outcome::Fail, .doublesCallbacks = true});
    // Asked for before the ads are started, so the request has to be kept. Its failure is reported
    // once, although the network reports it twice.
    show(0);
    StartAds();
    EXPECT_EQ(trace.Take(), "failed");

    Network().SetScript({});
    show(0);
    // Hiding withdraws the request: the ad may still load, but neither callback runs and nothing
    // appears.
    Adapter().HideMRec();
    host.RunFor(1);
    EXPECT_EQ(trace.Take(), "");
    EXPECT_FALSE(services.screen.Find(AdKind::Mrec));

    show(10.9f);
    // The answer comes without running the host, since the rectangle loaded while it was hidden.
    EXPECT_EQ(trace.Take(), "loaded");
    // Admob's offset loses its fraction, 10.9 becoming 10, while Max keeps it.
    EXPECT_EQ(services.screen.Find(AdKind::Mrec).value().frame.offset, (AdPoint{IsAdmob() ? 10 : 10.9f, 20}));
    // One load failed and one succeeded; the last request used the ad already there.
    EXPECT_EQ(Network().calls.Count("load Mrec"), 2);
}

TEST_P(AdNetworkAdapterTest, CallbacksDoNothingOnceTheAdapterIsGone) {
    Network().SetScript({.closeAfter = 3});
    StartAds();
    Adapter().ShowMRec(0, 0, trace.Note("mrec"), {});
    // Drops whatever the rectangle has answered so far, so that the final check sees only what
    // comes after the adapters are gone.
    trace.Take();
    Adapter().ShowRewardedAds(Callbacks());
    Admob().Owner().Destroy();
    Max().Owner().Destroy();
    host.RunFor(15);
    EXPECT_EQ(trace.Take(), "");
    EXPECT_THAT(host.log.Errors(), IsEmpty());
}

struct RacingAdapterTest : AdNetworkAdapterTest {
    RacingAdapterTest() : AdNetworkAdapterTest({.servicesRunFree = true}) {}

    /// The SDKs' threads may lag any number of frames behind.
    void Await(const std::function<bool()>& condition) {
        // There is no time limit, so wait only for conditions that are bound to come true.
        while (!condition()) {
            host.Step();
            std::this_thread::yield();
        }
    }
};

TEST_P(RacingAdapterTest, EveryShowEndsOnceWhileTheSdkThreadsRace) {
    constexpr int shows = 24;
    StartAds();
    int ended = 0;
    for (int asked = 1; asked <= shows; ++asked) {
        // The differing divisors mix the cases. Request 15, for example, is a rewarded ad whose
        // show fails, with a close after 3 seconds and doubled callbacks.
        Network().SetScript({.loadSeconds = 0,
                             .show = asked % 5 == 0 ? Outcome::Fail : Outcome::Succeed,
                             .showSeconds = 0,
                             .closeAfter = asked % 4,
                             .doublesCallbacks = asked % 3 == 0});
        // A request without a loaded ad fails at once, which would count as an end without testing
        // a show.
        Await([&] { return Adapter().HasInter() && Adapter().HasReward(); });
        FullscreenAdCallbacks callbacks = Callbacks();
        // A show ends in either a failure or a close, so both add to the same counter and each
        // request must add exactly one.
        callbacks.onFail = callbacks.onClosed = [&] { ++ended; };
        Show(asked % 2 ? AdKind::Rewarded : AdKind::Interstitial, callbacks);
        asked % 2 ? Adapter().ShowBanner() : Adapter().HideBanner();
        // The last request, number 24, is an interstitial, so ad removal races with its show.
        if (asked == shows) RemoveAds();
        // A surplus end passes here, but the exact comparison after the loop catches it.
        Await([&] { return ended >= asked; });
    }
    host.RunFor(10);
    EXPECT_EQ(ended, shows);
}

std::string NameOf(const testing::TestParamInfo<AdSource>& info) {
    return info.param == AdSource::Admob ? "Admob" : "Max";
}

INSTANTIATE_TEST_SUITE_P(, AdNetworkAdapterTest, testing::Values(AdSource::Admob, AdSource::Max), NameOf);
// The derived suite needs its own instantiation and runs only its own test, not those of its base.
INSTANTIATE_TEST_SUITE_P(, RacingAdapterTest, testing::Values(AdSource::Admob, AdSource::Max), NameOf);

}  // namespace
}  // namespace gabblo
