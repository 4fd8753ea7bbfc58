#include <thread>

#include <gmock/gmock.h>

#include "core/config/AdmobKeyProvider.h"
#include "core/config/FirebaseManager.h"
#include "core/config/RemoteConfig.h"
#include "desktop/standins/StandIns.h"
#include "engine/platform/AppInfo.h"
#include "host/TestHost.h"

namespace gabblo {
namespace {

using testing::ElementsAre;
using Fetch = RemoteConfigStandIn::Script::Fetch;

struct FirebaseManagerTest : testing::Test {
    // Members are initialised before this body runs, so the host and the manager already exist
    // when the configuration is loaded.
    FirebaseManagerTest() { GameConfiguration::Initialize(); }

    // Runs one fetch to its end. The second request arrives while the first is under way and must
    // be absorbed, which is why exactly one announcement is expected, whether the fetch succeeds
    // or fails.
    void Attempt() {
        const int before = announcements;
        firebase.RetryRemoteConfigFetch();
        firebase.RetryRemoteConfigFetch();
        host.RunFor(1);
        EXPECT_EQ(announcements, before + 1);
    }

    TestHost host;
    RemoteConfigStandIn& remote = host.Services().remoteConfig;
    FirebaseManager& firebase = *FirebaseManager::Instance();
    int announcements = 0;
    // Declared last because it needs firebase and announcements; being destroyed first, it also
    // stops counting before either of them goes away.
    Subscription counting = firebase.OnFetchRemoteComplete.Subscribe([this] { ++announcements; });
};

TEST_F(FirebaseManagerTest, StartsByItselfAndAppliesWhatIsServed) {
    remote.script.values = {{"camp_time_inter", "45.9"},
                            {"can_use_ads", "no"},
                            {"adjust_iap_net_ratio", "0.25"},
                            {"ads_native_icon_ids", "served"},
                            {"enable_kovi_native_full_after_max_inter", "true"},
                            {"enable_kovi_native_full_after_max_reward", "true"},
                            {"enable_kovi_native_full_after_reward", "false"},
                            {"use_adtest_admob_version", AppInfo::version},
                            {"enable_show_debug", "false"}};
    FirebaseManager::IsMarketingMode = [] { return true; };
    // Before the fetch the ID comes from the game configuration; once use_adtest_admob_version is
    // served with this app's own version, the test ID replaces it.
    EXPECT_EQ(AdmobKeyProvider::MrecID(), "admob-mrec");
    ASSERT_TRUE(host.RunUntil([&] { return firebase.IsRemoteConfigFetchSuccessful(); }));

    // The fraction is cut off, not rounded: "45.9" becomes 45.
    EXPECT_EQ(RemoteConfig::camp_time_inter.Get(), 45);
    EXPECT_FALSE(RemoteConfig::can_use_ads);
    EXPECT_EQ(RemoteConfig::adjust_iap_net_ratio.Get(), 0.25f);
    EXPECT_EQ(RemoteConfig::ads_native_icon_ids.Get(), "served");
    // This key was not served, so the value from the game configuration stays.
    EXPECT_EQ(RemoteConfig::ads_native_full_ids.Get(), GameConfiguration::Current().Admob.RemoteNativeFullIds);
    EXPECT_TRUE(RemoteConfig::enable_kovi_native_full_after_inter) << "from the legacy key";
    EXPECT_FALSE(RemoteConfig::enable_kovi_native_full_after_reward) << "the new key wins";
    EXPECT_EQ(AdmobKeyProvider::MrecID(), AdmobTestKeys::mRecID);
    EXPECT_FALSE(host.Services().analytics.IsCollecting());
    Log::Error("unheard");
    EXPECT_FALSE(host.log.Has("unheard"));
}

TEST_F(FirebaseManagerTest, AValueOfTheWrongTypeIsReportedAndKept) {
    // Each text fails for its own reason: 2147483648 is one above the largest 32-bit int, 1e39 is
    // beyond the range of a float, and nan and inf are refused although they name floating-point
    // values.
    remote.script.values = {{"can_use_ads", "maybe"},
                            {"camp_time_inter", "abc"},
                            {"camp_time_auto_inter", "2147483648"},
                            {"kovi_native_full_timeout_seconds", "nan"},
                            {"adjust_iap_net_ratio", "inf"},
                            {"adjust_iaa_revenue_multiplier", "1e39"}};
    // Set to a value of the test's own, so that reading 12 afterwards shows a bad text leaves the
    // current value alone.
    RemoteConfig::camp_time_inter = 12;
    Attempt();

    for (const auto& [key, text] : remote.script.values) {
        EXPECT_EQ(host.log.Count("[FirebaseManager] Remote Config key '" + key + "' sai kiểu: "), 1) << key;
    }
    EXPECT_TRUE(RemoteConfig::can_use_ads);
    EXPECT_EQ(RemoteConfig::camp_time_inter.Get(), 12);
    EXPECT_EQ(RemoteConfig::camp_time_auto_inter.Get(), 30);
    EXPECT_EQ(RemoteConfig::adjust_iaa_revenue_multiplier.Get(), 1);
}

TEST_F(FirebaseManagerTest, EveryFailureIsAnnouncedAndCanBeRetried) {
    remote.script.dependencies.reset();
    Attempt();
    EXPECT_THAT(host.log.Errors(), ElementsAre("fail init firebase"));
    // Ready means that the attempt is over, not that it succeeded.
    EXPECT_TRUE(firebase.IsRemoteConfigReady());
    firebase.FetchAgainAfterReconnect();
    EXPECT_THAT(remote.calls.Take(), ElementsAre("check"));

    remote.script.dependencies = DependencyStatus::Available;
    remote.script.activationFaults = true;
    // Only Answer gets as far as activation, and that faults, so none of the four rounds succeeds.
    // StayPending must still be announced within the second that Attempt runs.
    for (const Fetch outcome : {Fetch::Fail, Fetch::StayPending, Fetch::Fault, Fetch::Answer}) {
        remote.script.fetch = outcome;
        Attempt();
        EXPECT_FALSE(firebase.IsRemoteConfigFetchSuccessful());
    }
    // The single "check" shows that an available dependency status is not asked for again in later
    // rounds.
    EXPECT_THAT(remote.calls.Take(), ElementsAre("check", "fetch", "fetch", "fetch", "fetch", "activate"));

    EXPECT_TRUE(firebase.FetchAgainIfNotFetched());
    host.RunFor(1);
    // Nothing in the script has changed since the first call, yet this one is refused: the extra
    // try is granted once.
    EXPECT_FALSE(firebase.FetchAgainIfNotFetched());
    remote.script.activationFaults = false;
    firebase.FetchAgainAfterReconnect();
    host.RunFor(1);
    EXPECT_TRUE(firebase.IsRemoteConfigFetchSuccessful());

    // Empties the record, so that the check below sees only calls made after the success.
    remote.calls.Take();
    firebase.RetryRemoteConfigFetch();
    firebase.FetchAgainAfterReconnect();
    EXPECT_THAT(remote.calls.Take(), testing::IsEmpty());
}

TEST_F(FirebaseManagerTest, AFailedFetchAppliesWhatAnEarlierRunActivated) {
    remote.script.values = {{"camp_time_inter", "77"}};
    remote.Fetch({}, [&](bool) { remote.Activate([](bool) {}); });
    remote.script.fetch = Fetch::Fail;
    firebase.SetEnabled(false);
    host.RunFor(1);
    Attempt();
    EXPECT_EQ(RemoteConfig::camp_time_inter.Get(), 77);
    EXPECT_FALSE(firebase.IsRemoteConfigFetchSuccessful());
}

TEST_F(FirebaseManagerTest, OtherThreadsMayReadDuringAFetch) {
    // Long enough to lie outside the small buffer of common string implementations, so an
    // unguarded read during the write could show up as mixed text.
    const std::string served(500, 'x');
    remote.script.values = {{"ads_config", served}};
    // The jthread is declared after served, so it is stopped and joined before the string it
    // compares with is destroyed. The reader accepts the default or the served text, but nothing
    // in between.
    const std::jthread reader([&](std::stop_token stop) {
        while (!stop.stop_requested()) {
            const std::string seen = RemoteConfig::ads_config;
            ASSERT_TRUE(seen == served || seen == KoviAdsConfigDefaults::DefaultAdsConfigJson);
        }
    });
    Attempt();
}

// Entries of the wrong type, here the 5 and the 7, are skipped without losing their neighbours,
// while a text that is not JSON gives no data at all.
TEST(AdsDataTest, ReadsWhatItCan) {
    const auto data = FirebaseManager::AdsData::FromJson(
        R"({"ads_ids": ["a", 5, "b"], "placements": [{"placement_id": "home", "ads_ids": ["c"]}, 7]})");
    ASSERT_TRUE(data);
    EXPECT_THAT(data->ads_ids, ElementsAre("a", "b"));
    EXPECT_EQ(data->placements.at(0).placement_id, "home");
    EXPECT_THAT(data->placements.at(0).ads_ids, ElementsAre("c"));
    EXPECT_FALSE(FirebaseManager::AdsData::FromJson("a,b"));
}

}  // namespace
}  // namespace gabblo
