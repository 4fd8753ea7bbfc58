#include "ads/networks/AdapterTest.h"
#include "core/config/RemoteConfig.h"

namespace gabblo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Outcome = AdScript::Outcome;

struct AdmobAdsManagerTest : AdapterTest {
    AdmobAdsManagerTest() {
        Admob().OnComplete = [this](bool shown) { trace.Add(shown ? "shown" : "not-shown"); };
    }

    AdmobStandIn& network = services.admob;
};

TEST_F(AdmobAdsManagerTest, LoadsTheStartupAdsFirstAndTheRestAfterTheBootScene) {
    const Subscription ready = Admob().OnMobileAdsReady.Subscribe(trace.Note("ready"));
    RemoteConfig::enable_inter_or_appopen_resume = true;
    // Runs the host without StartAds, which would ask for the remaining ads as well.
    host.RunFor(1);
    EXPECT_THAT(network.calls.Take(),
                ElementsAre("initialize", "load Interstitial admob-startup", "load AppOpen admob-app-open"));

    Admob().LoadRemainingAdsAfterLoading();
    // The repeated call must add nothing: each remaining unit appears once in the log. The loads
    // are logged at once, without running the host.
    Admob().LoadRemainingAdsAfterLoading();
    EXPECT_THAT(network.calls.Take(),
                ElementsAre("load Interstitial admob-resume", "load Interstitial admob-interstitial",
                            "load Rewarded admob-rewarded"));
    EXPECT_EQ(trace.Take(), "ready");
}

TEST_F(AdmobAdsManagerTest, WithoutAnIdThereIsNoResumeAd) {
    PlatformSnapshot ids = GameConfiguration::Current();
    // Publishes a copy of the settings without this id before any ad is loaded. Even with the flag
    // on, only the start-up and video interstitials are then loaded, which makes two.
    ids.Admob.InterNoVideo2Id.clear();
    GameConfiguration::Publish(ids);
    RemoteConfig::enable_inter_or_appopen_resume = true;
    StartAds();
    EXPECT_EQ(network.calls.Count("load Interstitial"), 2);
    EXPECT_FALSE(Admob().ShowInterNoVideo2());
}

TEST_F(AdmobAdsManagerTest, EachFormatHasItsOwnBackoff) {
    network.SetScript(noFill);
    StartAds(0.3f);
    // The delay doubles once, from 4 to 8 seconds, and then stays there. The 0.3 seconds already
    // run vanish in the rounding, as 3.7 becomes 4.
    EXPECT_THAT(Waits(network.calls, "load Interstitial admob-startup", 3), ElementsAre(4, 8, 8));
    // This wait starts somewhere between two retries, so its length is thrown away. It only lines
    // the next measurement up with a retry.
    Waits(network.calls, "load Rewarded", 1);
    EXPECT_THAT(Waits(network.calls, "load Rewarded", 2), ElementsAre(5, 5));
    // The app open ad also failed, but unlike the others it has not been retried in all this time.
    EXPECT_EQ(network.calls.Count("load AppOpen"), 1);

    // A success shortens the start-up ad's next wait, but not the video interstitial's.
    network.SetScript({});
    // Nine seconds outlast the longest delay of 8, so the pending retries can now succeed.
    host.RunFor(9);
    network.SetScript({.load = Outcome::Fail, .loadSeconds = 0, .show = Outcome::Fail, .showSeconds = 0});
    Admob().ShowInterNoVideo();
    // The 0 is the reload right after the failed show. That load fails too, and the next delay is
    // back at 4.
    EXPECT_THAT(Waits(network.calls, "load Interstitial admob-startup", 2), ElementsAre(0, 4));
    Admob().ShowInterstitialVideo({});
    // The video interstitial also reloads at once, but its next delay is still 8 despite the
    // successful load.
    EXPECT_THAT(Waits(network.calls, "load Interstitial admob-interstitial", 2), ElementsAre(0, 8));
}

TEST_F(AdmobAdsManagerTest, TheStartupAdFallsBackToTheAppOpenAdAndBothReportClicks) {
    // No ad has loaded yet, so the completion hook reports false at once.
    Admob().ShowInterNoVideo();
    EXPECT_EQ(trace.Take(), "not-shown");
    host.RunFor(1);

    // Nothing can be reloaded from here on, so once the start-up ad is used up, the second round
    // has to take the app open ad.
    network.SetScript(noFill);
    for (const char* adUnitId : {"admob-startup", "admob-app-open"}) {
        Admob().ShowInterNoVideo();
        host.Tap("TestAd/Action");
        EXPECT_EQ(services.screen.Fullscreen().value().adUnitId, adUnitId);
        host.Tap("TestAd/Close");
        host.Step(3);
        EXPECT_EQ(trace.Take(), "shown");
        // Take empties the reports, so index 0 belongs to this round's ad.
        EXPECT_EQ(services.adjust.adRevenues.Take().at(0).unit, adUnitId);
    }
    EXPECT_TRUE(Admob().HasOpenedInterNoVideo());
    EXPECT_THAT(services.appEvents.calls.All(), ElementsAre("event EVENT_NAME_AD_CLICK Ad Type=OPEN_ADS_INTERTITIAL",
                                                            "event EVENT_NAME_AD_CLICK Ad Type=OPEN_ADS_DEFAULT"));
}

TEST_F(AdmobAdsManagerTest, AResumeAdThatFailsAsksForItsFallback) {
    // The busy state must have ended before this event is raised, or a fallback shown by the
    // handler would be refused.
    const Subscription fallback =
        Admob().OnResumeAdFailedToShow.Subscribe([&] { trace.Add(Admob().IsShowingAd() ? "too-early" : "fallback"); });
    RemoteConfig::enable_inter_or_appopen_resume = true;
    network.SetScript({.show = Outcome::Fail});
    StartAds();
    // True means only that the show was attempted; its failure is reported later through the
    // event.
    EXPECT_TRUE(Admob().ShowInterNoVideo2());
    host.RunFor(1);
    EXPECT_EQ(trace.Take(), "fallback");
    EXPECT_FALSE(Admob().StartupCloseCallback());
}

TEST_F(AdmobAdsManagerTest, ALostStartupCloseCanBeRecoveredOnlyByItsOwnCompletion) {
    // The network never reports on the show, so only a recovery can end it.
    network.SetScript({.show = Outcome::Silent});
    StartAds();
    Admob().ShowInterNoVideo();
    const AdmobAdsManager::CloseCompletion first = Admob().StartupCloseCallback();
    EXPECT_TRUE(Admob().TryRecoverStartupAdClose(first));
    EXPECT_EQ(trace.Take(), "shown");

    Admob().ShowAppOpenAds();
    // The old completion belongs to the ad already recovered. If it were accepted, it would end
    // the app open ad that is now showing.
    EXPECT_FALSE(Admob().TryRecoverStartupAdClose(first));
    EXPECT_TRUE(Admob().IsShowingAd());
}

TEST_F(AdmobAdsManagerTest, AnAdWithoutHooksSaysSoAndStillShows) {
    network.SetScript({.closeAfter = 1, .offersHooks = false});
    StartAds();
    Admob().ShowInterstitialVideo(Callbacks());
    // The missing hooks are reported as soon as the show is asked for, and "up" and "down" then
    // never appear.
    EXPECT_EQ(trace.Take(), "no-hooks");
    host.RunFor(2);
    EXPECT_EQ(trace.Take(), "display hidden shown complete closed");
}

TEST_F(AdmobAdsManagerTest, AppStateNoticesPassOnlyWhileActiveAndAllowed) {
    const Subscription back = Admob().OnBackground.Subscribe(trace.Note("background"));
    const Subscription fore = Admob().OnForeground.Subscribe(trace.Note("foreground"));
    const auto leaveAndReturn = [&] {
        for (const bool paused : {true, false}) host.Send(input::PauseChanged{paused});
        host.Step(3);
        return trace.Take();
    };
    // Notices are held back until SetActiveForeground has been called.
    EXPECT_EQ(leaveAndReturn(), "");
    Admob().SetActiveForeground();
    EXPECT_EQ(leaveAndReturn(), "background foreground");
    RemoveAds();
    // Ad removal silences only the return to the foreground; the background notice still passes.
    EXPECT_EQ(leaveAndReturn(), "background");
}

TEST_F(AdmobAdsManagerTest, AFailedBannerIsRetriedUnlessItWasDestroyed) {
    const Subscription loaded = Admob().OnBannerLoadSuccess.Subscribe(trace.Note("loaded"));
    const Subscription failed = Admob().OnBannerLoadFail.Subscribe(trace.Note("failed"));
    network.SetScript(AdKind::Banner, {.load = Outcome::Fail, .loadSeconds = 0, .doublesCallbacks = true});
    Admob().ShowBanner();
    // A second request must not start a second load, which would add to the failures counted
    // below.
    Admob().ShowBanner();
    EXPECT_THAT(network.calls.All(), Contains("extras max_h=50 max_w=960 min_h=50 min_w=300"));
    EXPECT_THAT(Waits(network.calls, "load Banner", 2), ElementsAre(5, 5));
    host.Step(3);
    // One failure for the first load and one for each of the two retries, though the network
    // reports each twice.
    EXPECT_EQ(trace.Take(), "failed failed failed");

    Admob().DestroyBannerView();
    network.SetScript({});
    // Ten seconds cover the retry delay of 5. The network would now fill a request, so a retry
    // left running would put a banner on the screen.
    host.RunFor(10);
    EXPECT_THAT(services.screen.Cards(), IsEmpty());

    Admob().ShowBanner();
    host.RunFor(1);
    EXPECT_EQ(trace.Take(), "loaded");
    EXPECT_TRUE(Admob().HasBanner());
    EXPECT_EQ(services.adjust.adRevenues.All().at(0).placement, "banner");
}

}  // namespace
}  // namespace gabblo
