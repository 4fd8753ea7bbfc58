/*
 * Plays the game's ad entry points against scripted ad networks and checks what appears on screen
 * and which callbacks the game gets. A test sets scripts and remote flags, calls Boot, asks for an
 * ad and compares the string from Watch, which lists ads and trace notes in the order they came. A
 * script set before Boot also governs the ads loaded there, so moving it changes the case under
 * test.
 */
#include "ads/AdsPolicy.h"
#include "ads/AdsTest.h"

namespace gabblo {
namespace {

using testing::IsEmpty;

struct GameAdFlowsTest : AdsTest {
    void ShowInter() { Ads().ShowInterVocto(trace.Note("done"), true); }
    void ShowReward() { Ads().ShowRewardVocto(trace.Note("reward"), trace.Note("none")); }

    /// Real seconds until the interstitial completes.
    double TimeInter() {
        // The popup is checked at the moment the signal is raised, so a curtain that outlasts its
        // completion fails the tests that measure time with this.
        const double start = Time::Real();
        const Signal done;
        Ads().ShowInterVocto(done, true);
        EXPECT_TRUE(host.RunUntil([&] { return done.IsRaised(); }));
        EXPECT_FALSE(PopupRelax::IsShowing());
        return Time::Real() - start;
    }
};

TEST_F(GameAdFlowsTest, AnInterstitialComesAfterTheCurtainAndTheGameWaitsForTheNativeAdBeneath) {
    Boot();
    ShowInter();
    // A request made while another is running completes without an ad of its own, so its note
    // comes first in the string below.
    Ads().ShowInterVocto(trace.Note("second"), true);
    host.RunFor(1.9f);
    EXPECT_TRUE(PopupRelax::IsShowing());
    EXPECT_FALSE(services.screen.Fullscreen());

    host.RunFor(1);
    // At 2.9 seconds the native ad still lies beneath the interstitial, and its close countdown
    // must not have started. It starts once, after the interstitial is gone.
    EXPECT_THAT(SdkCalls("startCountClose"), IsEmpty());
    EXPECT_EQ(Watch(8), "second max-interstitial native-full-2 done");
    EXPECT_EQ(SdkCalls("startCountClose").size(), 1);
    EXPECT_FALSE(PopupRelax::IsShowing());
    EXPECT_THAT(host.log.Warnings(), IsEmpty());
    EXPECT_THAT(host.log.Errors(), IsEmpty());
}

TEST_F(GameAdFlowsTest, TheCooldownCountsGameTime) {
    Boot();
    Ads().StartAllowCooldown();
    // Forty seconds at scale 0 add nothing to the cooldown. After 29 game seconds a request still
    // completes without an ad, and at 30.1 the next is allowed; real time would have let the first
    // one through.
    Time::SetScale(0);
    host.RunFor(40);
    Time::SetScale(1);
    host.RunFor(29);
    ShowInter();
    EXPECT_EQ(trace.Take(), "done");
    host.RunFor(1.1f);
    EXPECT_TRUE(Ads().CanShowInterNow());
}

TEST_F(GameAdFlowsTest, TheOtherNetworkStepsInForAFailedShow) {
    services.max.SetScript({.show = Outcome::Fail});
    Boot();
    ShowInter();
    EXPECT_EQ(Watch(10), "admob-interstitial native-full-1 done");
    EXPECT_TRUE(host.log.Has("source=max-inter, reason=max-inter-failed"));

    ShowReward();
    EXPECT_EQ(Watch(10), "admob-rewarded native-full-1 reward");
}

TEST_F(GameAdFlowsTest, GivesUpAfterFiveSecondsWithoutAnAd) {
    services.SetAdScript(noFill);
    Boot();
    EXPECT_NEAR(TimeInter(), 5, 0.1);
    EXPECT_TRUE(host.log.Has("Inter chưa sẵn sàng sau 5s"));
    EXPECT_FALSE(Ads().IsAnyFullscreenAdShowing());
}

TEST_F(GameAdFlowsTest, AnAdThatAppearsTooLateCompletesNothingAgain) {
    // The curtain takes about two seconds and the ad four more to appear, so it comes about six
    // seconds after the request. The game has been released at five, and the late ad must not call
    // it a second time.
    services.max.SetScript({.showSeconds = 4});
    Boot();
    ShowInter();
    EXPECT_EQ(Watch(15), "done max-interstitial native-full-2");
    EXPECT_TRUE(host.log.Has("Inter không lên hình sau 5s"));
}

TEST_F(GameAdFlowsTest, TheCurtainGoesAsSoonAsBothNetworksHaveFailed) {
    services.SetAdScript({.show = Outcome::Fail});
    Boot();
    EXPECT_NEAR(TimeInter(), 2.2, 0.2);
    // Runs past the five-second limit to show that no timeout is left behind to log a warning.
    host.RunFor(5);
    EXPECT_THAT(host.log.Warnings(), IsEmpty());
}

TEST_F(GameAdFlowsTest, DoesNotWaitForANativeAdThatWasNeverAskedFor) {
    // The ad closes after one second but never reports that it was displayed. About 2.2 seconds to
    // the failed show in the test above plus that one second gives 3.2, so nothing is spent
    // waiting for a native ad.
    services.max.SetScript({.closeAfter = 1, .dropsDisplayed = true});
    Boot();
    EXPECT_NEAR(TimeInter(), 3.2, 0.3);
}

TEST_F(GameAdFlowsTest, AdRemovalInTheMiddleStillCompletes) {
    services.SetAdScript({.show = Outcome::Silent});
    Boot();
    ShowInter();
    // By now the show has been asked for and stays silent. Removal has to complete the request
    // itself, and the ten seconds watched afterwards prove that the timeout does not complete it
    // again.
    host.RunFor(2.5f);
    RemoveAds();
    host.Step(2);
    EXPECT_EQ(trace.Take(), "done");
    EXPECT_EQ(Watch(10), "");
    EXPECT_EQ(Views(), "");

    services.SetAdScript({});
    ShowReward();
    EXPECT_EQ(Watch(8), "max-rewarded reward");
}

TEST_F(GameAdFlowsTest, ARewardNeedsTheWholeAdOnEitherNetwork) {
    // Without the native ad that would follow, the string holds just the rewarded ad and its
    // result.
    RemoteConfig::enable_kovi_native_full_after_reward = false;
    Boot();
    for (const std::string unit : {"max-rewarded", "admob-rewarded"}) {
        RemoteConfig::enable_reward_admob_or_max = unit.starts_with("admob");
        ShowReward();
        // Cut short at 1.5 seconds, the ad earns nothing; left to run in the next round, the same
        // unit pays.
        EXPECT_EQ(Watch(4, 1.5), unit + " none");
        ShowReward();
        EXPECT_EQ(Watch(5), unit + " reward");
    }
}

TEST_F(GameAdFlowsTest, ARewardedAdClosedWithoutItsRewardIsOver) {
    Boot();
    RemoteConfig::enable_reward_admob_or_max = true;
    // Closed early, and never heard to go, over a native ad that has yet to appear.
    services.admob.SetScript(AdKind::Rewarded, {.dropsHidden = true});
    services.nativeAds.SetScript(AdKind::NativeFull, {.show = Outcome::Silent});
    ShowReward();
    EXPECT_EQ(Watch(8, 1), "admob-rewarded none");
    EXPECT_TRUE(host.log.Has("source=admob-reward, reason=admob-reward-cancelled"));
    EXPECT_TRUE(Ads().CanShowInterNow()) << "neither the native ad nor a cooldown holds the game";

    // Watched to its end, but rewarded only after its close.
    RemoteConfig::enable_kovi_native_full_after_reward = false;
    // Here the close decides: a reward reported after it no longer counts. ShowReward, tested in
    // PausingFlowsTest, accepts such a late reward.
    services.admob.SetScript(AdKind::Rewarded, {.rewardsAfterClose = true});
    ShowReward();
    EXPECT_EQ(Watch(8), "admob-rewarded none");
    EXPECT_TRUE(Ads().CanShowInterNow()) << "a lost reward restarts no cooldown";
}

TEST_F(GameAdFlowsTest, ARewardIsUnavailableWithoutFillAndFreeWithAdsOff) {
    services.SetAdScript(noFill);
    Boot();
    ShowReward();
    EXPECT_EQ(trace.Take(), "none");

    RemoteConfig::can_use_ads = false;
    ShowReward();
    // Ads are switched on again before marketing mode is set, so each of the two switches is shown
    // to give the reward by itself.
    RemoteConfig::can_use_ads = true;
    AdsPolicy::SetMarketingMode(true);
    ShowReward();
    EXPECT_EQ(trace.Take(), "reward reward");
}

TEST_F(GameAdFlowsTest, TeaBreakModes) {
    // With no time between interstitials, a case cannot be held back by the ad of the case before
    // it.
    RemoteConfig::camp_time_inter = 0;
    Boot();
    // Mode 0 completes without an ad, and 7, which has no meaning of its own here, ends like mode
    // 1. The five runs together log a single warning.
    const std::pair<int, std::string> cases[] = {{0, "done"},
                                                 {1, "native-full-2 done"},
                                                 {2, "max-interstitial done"},
                                                 {3, "max-interstitial native-full-2 done"},
                                                 {7, "native-full-2 done"}};
    for (const auto& [mode, expected] : cases) {
        Ads().ShowTeaBreakAd(mode, trace.Note("done"));
        EXPECT_EQ(Watch(16), expected) << "mode " << mode;
        EXPECT_FALSE(PopupRelax::IsShowing());
    }
    EXPECT_EQ(host.log.Warnings().size(), 1);
}

TEST_F(GameAdFlowsTest, TheStandaloneAdPrefersItsOwnUnitAndEndsWithAdRemoval) {
    // The spaces around the id must be trimmed, since the unit is expected as plain "alone". The
    // shown ad came from the cache, so of the two loads one filled it and the other refilled it.
    services.remoteConfig.script.values["ads_native_full_alone_id"] = " alone ";
    Boot();
    Ads().ShowTeaBreakAd(1, trace.Note("done"));
    EXPECT_EQ(Watch(8), "alone done");
    EXPECT_TRUE(host.log.Has("cached=True"));
    EXPECT_EQ(services.nativeAds.calls.Count("load NativeFull alone"), 2);

    Ads().ShowTeaBreakAd(1, trace.Note("done"));
    host.RunFor(1);
    RemoveAds();
    EXPECT_FALSE(PopupRelax::IsShowing());
    EXPECT_EQ(Watch(8), "done");
}

TEST_F(GameAdFlowsTest, TheFirstPlayAfterTheStartupInterstitialGetsNoOther) {
    services.remoteConfig.script.values["enable_inter_after_btn_play"] = "true";
    Boot();
    Ads().ShowStartupAd();
    EXPECT_EQ(Watch(4), "admob-startup");
    // This play is completed at once and without an ad because of the startup interstitial; the
    // exemption is then used up, and the next play gets the full sequence.
    Ads().ShowPlayButtonAds(trace.Note("done"));
    EXPECT_EQ(trace.Take(), "done");
    Ads().ShowPlayButtonAds(trace.Note("done"));
    EXPECT_EQ(Watch(10), "max-interstitial native-full-2 done");
}

TEST_F(GameAdFlowsTest, SettingsKeepTheirValuesUnlessAReadableOneIsServed) {
    VoctoAdsConfig::SetDefaultOnlineServerUrl("http://home");
    auto& served = services.remoteConfig.script.values;
    // The number is read, while the unreadable word and the blank address leave the earlier values
    // in place.
    served = {{"level_start_show_ads", "4"}, {"tea_break_3_round_ads_mode", "soon"}, {"online_server_url", "  "}};
    Boot();
    EXPECT_EQ(VoctoAdsConfig::level_start_show_ads, 4);
    EXPECT_EQ(VoctoAdsConfig::tea_break_3_round_ads_mode, 1);
    EXPECT_EQ(VoctoAdsConfig::online_server_url, "http://home");
    EXPECT_EQ(host.log.Count("Không đọc được 'tea_break_3_round_ads_mode'"), 1);

    // The new set no longer contains level_start_show_ads. A missing key keeps the last value
    // read, 4, and does not return to the default.
    served = {{"online_server_url", " http://away "}};
    services.remoteConfig.Fetch({}, [&](bool) { services.remoteConfig.Activate([](bool) {}); });
    host.RunFor(1);
    VoctoAdsConfig::ReadVoctoKeys();
    EXPECT_EQ(VoctoAdsConfig::level_start_show_ads, 4);
    EXPECT_EQ(VoctoAdsConfig::online_server_url, "http://away");
}

}  // namespace
}  // namespace gabblo
