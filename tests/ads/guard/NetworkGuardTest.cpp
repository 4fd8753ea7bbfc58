/*
 * Checks the guard that probes the network and covers the game with a notice when the device is
 * offline or ads are blocked. The tests change the simulated network, let host time pass and read
 * the visible notice through NoticeAfter. The state that turns probe results into a verdict is
 * tested by itself first.
 */
#include "ads/AdsTest.h"
#include "ads/guard/NetworkCheckState.h"

namespace gabblo {
namespace {

struct NetworkGuardTest : GuardedAdsTest {
    void BlockAds() { network.hosts[adHost] = std::vector<std::string>{"0.0.0.0"}; }

    // Gives "offline", "blocked" or an empty string. If both popups were open the words would be
    // joined, so a comparison with one word also proves the other popup absent.
    std::string NoticeAfter(float seconds) {
        host.RunFor(seconds);
        return std::string(host.Find("PopupNotConnected") ? "offline" : "") +
               (host.Find("PopupAdsBlocked") ? "blocked" : "");
    }
};

TEST(NetworkCheckState, NeedsTwoFailuresOfOneKindInARow) {
    using enum NetworkState;
    // Each letter is one probe: o for no connection, b for a connection with ads blocked, + for
    // success. In "ob" neither kind reaches two in a row, so the verdict stays Online; in "oob" a
    // single b does not overturn Offline.
    const std::pair<std::string, NetworkState> cases[] = {{"o", Online},  {"oo", Offline},     {"o+o", Online},
                                                          {"ob", Online}, {"obb", AdsBlocked}, {"oob", Offline},
                                                          {"bb+", Online}};
    for (const auto& [probes, verdict] : cases) {
        NetworkCheckState state;
        for (const char probe : probes) state.OnProbe(probe != 'o', probe == '+');
        EXPECT_EQ(state.State, verdict) << probes;
    }
    EXPECT_TRUE(NetworkCheckState::IsSinkholed({}));
    EXPECT_TRUE(NetworkCheckState::IsSinkholed({"0.0.0.0", "::", "::1", "127.0.1.1"}));
    EXPECT_FALSE(NetworkCheckState::IsSinkholed({"0.0.0.0", "12.7.0.1"}));
}

TEST_F(NetworkGuardTest, BlockedAdsPauseTheGameUntilTheyAreBackAndThenLoadAgain) {
    BlockAds();
    // Nothing is loaded while ads are blocked, so the interstitials found at the end prove that
    // the guard's recovery started a new load.
    services.SetAdScript(noFill);
    Boot();
    EXPECT_EQ(NoticeAfter(9), "");
    EXPECT_EQ(NoticeAfter(20), "blocked");
    host.Snapshot("ads-blocked");
    EXPECT_TRUE(IsPaused());
    EXPECT_EQ(host.log.Count("[NetworkGuard] Ads domain DNS sinkholed: 0.0.0.0"), 1);

    network.hosts.clear();
    services.SetAdScript({});
    ASSERT_TRUE(host.RunUntil(IsRunning, 8));
    EXPECT_EQ(NoticeAfter(1), "");
    EXPECT_TRUE(Admob().HasInter() && Max().HasInter());
    Ads().ShowInter();
    EXPECT_EQ(Watch(8), "max-interstitial native-full-2");
}

TEST_F(NetworkGuardTest, ASinkholeIsLoggedOnceEachTimeTheGuardStartsAfreshAndAFailedLookUpIsOne) {
    services.SetAdScript(noFill);
    Boot();
    // The first two answers are equal on purpose: the second round must log again, although the
    // address has not changed.
    const std::pair<DnsAnswer, std::string> answers[] = {
        {std::vector<std::string>{"0.0.0.0"}, "0.0.0.0"},
        {std::vector<std::string>{"0.0.0.0"}, "0.0.0.0"},
        {std::nullopt, "none"},
    };
    for (const auto& [answer, logged] : answers) {
        network.hosts[adHost] = answer;
        const int before = host.log.Count("[NetworkGuard] Ads domain DNS sinkholed: " + logged);
        EXPECT_EQ(NoticeAfter(30), "blocked");
        EXPECT_EQ(host.log.Count("[NetworkGuard] Ads domain DNS sinkholed: " + logged), before + 1) << logged;

        // Turning ads off closes the notice and makes the guard start afresh in the next round.
        RemoteConfig::can_use_ads = false;
        EXPECT_EQ(NoticeAfter(2), "");
        RemoteConfig::can_use_ads = true;
    }
}

TEST_F(NetworkGuardTest, OfflineShowsAtOnceWithoutProbingAndMayTurnIntoBlocked) {
    Boot();
    Time::SetScale(0.5f);
    const std::size_t requests = network.WebRequests().size();
    network.SetOffline(true);
    EXPECT_EQ(NoticeAfter(1.2f), "offline");
    EXPECT_EQ(NoticeAfter(20), "offline");
    // While the device itself reports no connection, no web request is spent on probing.
    EXPECT_EQ(network.WebRequests().size(), requests);

    // The ad host now never answers, which counts as blocked. The game stays paused as the notices
    // change, and the scale of 0.5 from before the first one returns at the end.
    network.hanging.insert(adHost);
    network.SetOffline(false);
    EXPECT_EQ(NoticeAfter(22), "blocked");
    EXPECT_TRUE(IsPaused());

    RemoveAds();
    EXPECT_EQ(NoticeAfter(2.5f), "");
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(NetworkGuardTest, WaitsForTheEndOfAnInterstitial) {
    Boot();
    Ads().ShowInterVocto(trace.Note("done"), true);
    network.SetOffline(true);
    // The curtain is up at this point, and it holds the notice back just as the ads after it do.
    EXPECT_EQ(NoticeAfter(1.9f), "");
    EXPECT_EQ(Watch(15), "max-interstitial native-full-2 done");
    EXPECT_EQ(NoticeAfter(0), "offline");
}

TEST_F(NetworkGuardTest, ProbesOnFocusAndOnReenablingButNeverWithAdsOff) {
    const auto probesAfter = [&](float seconds) {
        host.RunFor(seconds);
        return network.CountRequests(ServerPaths::internetProbe);
    };
    Ads().isTest = true;
    EXPECT_EQ(probesAfter(20), 0);
    Ads().isTest = false;
    EXPECT_EQ(probesAfter(5), 1);
    host.Send(input::FocusChanged{false});
    host.Send(input::FocusChanged{true});
    EXPECT_EQ(probesAfter(4), 2);
    Ads().SetEnabled(false);
    EXPECT_EQ(probesAfter(20), 2);
    Ads().SetEnabled(true);
    // The counts are running totals. Enabling brings one probe within 16 seconds and the next
    // within three more.
    EXPECT_EQ(probesAfter(16), 3);
    EXPECT_EQ(probesAfter(3), 4);
}

}  // namespace
}  // namespace gabblo
