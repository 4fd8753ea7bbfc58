/*
 * Covers the ad flows that stop the game's time and sound, and checks that both come back
 * whichever way a flow ends. Most tests boot, trigger an ad directly, by a return to the
 * foreground or by a scene load, and compare the string from Watch with IsPaused and IsRunning
 * around it.
 */
#include "ads/AdsTest.h"
#include "engine/scene/Scenes.h"

namespace gabblo {
namespace {

struct PausingFlowsTest : AdsTest {
    void ReturnToForeground() { services.admob.NotifyAppState(AppState::Foreground); }
};

// Asking about ads must not create a network adapter as a side effect, so both Existing calls
// still give null before Boot.
TEST_F(PausingFlowsTest, QuestionsBeforeTheNetworksStartCreateNoAdapter) {
    EXPECT_FALSE(Ads().IsAnyFullscreenAdShowing());
    EXPECT_FALSE(Ads().IsAnyFullscreenAdShowing(true));
    EXPECT_FALSE(Ads().HasInterstitialAd());
    Ads().EnableResumeAd();
    Ads().PreloadKoviStartupAds();
    EXPECT_EQ(AdmobAdsManager::Existing(), nullptr);
    EXPECT_EQ(MaxAdsManager::Existing(), nullptr);
}

TEST_F(PausingFlowsTest, ThePauseUndoesWritesAndAdoptsOneOnlyForAGameThatStoodStill) {
    // The first number is the time scale handed to the pause, the second the scale expected after
    // it. A write of 2 during the pause is undone on the next step, but replaces a stored 0 on
    // resuming; a stored 0.5 wins over it.
    for (const auto& [before, after] : {std::pair(0.0f, 2.0f), std::pair(0.5f, 0.5f)}) {
        Ads().PauseForFullscreenAd(before);
        Time::SetScale(2);
        AudioListener::SetPaused(false);
        host.Step();
        EXPECT_TRUE(IsPaused());

        // A second pause neither replaces the stored scale with 3 nor needs a resume of its own.
        Ads().PauseForFullscreenAd(3);
        Ads().ResumeFromFullscreenAd();
        host.Step();
        EXPECT_EQ(Time::Scale(), after);
        EXPECT_FALSE(AudioListener::IsPaused());
    }
}

TEST_F(PausingFlowsTest, TheStartupAdFallsBackOnAdmobsAndThenMaxsAppOpenAd) {
    Boot();
    // Set after Boot, so the ads already loaded remain but AdMob gets no refill. Each round uses
    // up one ad and the next has to fall back further.
    services.admob.SetScript(noFill);
    for (const char* unit : {"admob-startup", "admob-app-open", "max-app-open"}) {
        Ads().ShowStartupAd();
        EXPECT_TRUE(IsPaused());
        EXPECT_EQ(Watch(4), unit);
        EXPECT_TRUE(IsRunning());
    }
}

TEST_F(PausingFlowsTest, TheResumeAdKeepsOutOfPopupsAndOnlinePlay) {
    Boot();
    Ads().EnableResumeAd();
    Ads().SetPopupShowing(true);
    ReturnToForeground();
    EXPECT_EQ(Watch(4), "");

    Ads().SetPopupShowing(false);
    Ads().InstallResumeAdGate();
    // Installing the gate twice must be harmless: the last return still brings exactly one ad.
    Ads().InstallResumeAdGate();
    bool inRoom = true;
    AdsManager::HasOnlineRoomSession = [&] { return inRoom; };
    ReturnToForeground();
    EXPECT_EQ(Watch(4), "");

    inRoom = false;
    ReturnToForeground();
    EXPECT_EQ(Watch(8), "admob-app-open");
}

TEST_F(PausingFlowsTest, AResumeInterstitialThatFailsGivesWayToTheAppOpenAd) {
    RemoteConfig::enable_inter_or_appopen_resume = true;
    services.admob.SetScript(AdKind::Interstitial, {.show = Outcome::Fail});
    Boot();
    Ads().ShowResumeAd();
    EXPECT_EQ(Watch(5), "admob-app-open");
    EXPECT_EQ(services.admob.calls.Count("show Interstitial admob-resume"), 1);
    EXPECT_TRUE(IsRunning());
}

TEST_F(PausingFlowsTest, TheNativeAdMayComeBeforeTheInterstitial) {
    RemoteConfig::native_full_before_inter = true;
    Boot();
    Ads().ShowInter(trace.Note("done"));
    EXPECT_TRUE(IsPaused());
    EXPECT_EQ(Watch(12), "native-full-2 max-interstitial done");
    EXPECT_TRUE(IsRunning());
}

TEST_F(PausingFlowsTest, APlainRewardCountsEvenWhenItComesAfterTheClose) {
    RemoteConfig::enable_reward_admob_or_max = true;
    services.admob.SetScript({.rewardsAfterClose = true});
    Boot();
    Ads().ShowReward(trace.Note("reward"));
    // This request is dropped without a callback, unlike a second ShowInterVocto, which completes
    // at once.
    Ads().ShowReward(trace.Note("second"));
    EXPECT_EQ(Watch(8), "admob-rewarded native-full-2 reward");

    Ads().ShowReward(trace.Note("reward"));
    // Closed after one second, the ad earns no reward, and the caller hears nothing.
    EXPECT_EQ(Watch(8, 1), "admob-rewarded native-full-2");
    EXPECT_TRUE(IsRunning());
}

TEST_F(PausingFlowsTest, ASceneLoadBringsAnInterstitialWhenConfigured) {
    RemoteConfig::enable_inter_after_scene_load = true;
    Scenes::Register("Next", [](Object&) {});
    Boot();
    Scenes::Load("Next");
    host.RunFor(1);
    EXPECT_TRUE(IsPaused());
    EXPECT_EQ(Watch(10), "max-interstitial native-full-2");
    EXPECT_TRUE(IsRunning());

    Scenes::Load("Next");
    EXPECT_EQ(Watch(6), "");
}

TEST_F(PausingFlowsTest, CallbacksThatOutliveTheManagerDoNothing) {
    Boot();
    Ads().ShowInter(trace.Note("done"));
    // The interstitial is already under way. It still appears and closes, but no callback reaches
    // the game, and the pause must not stay behind.
    Ads().Owner().Destroy();
    EXPECT_EQ(Watch(10), "max-interstitial");
    EXPECT_TRUE(IsRunning());
    EXPECT_THAT(host.log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace gabblo
