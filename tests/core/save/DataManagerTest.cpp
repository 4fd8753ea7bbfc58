/*
 * Checks that saved game data keeps its text format, counts days correctly and reaches the disk
 * whenever it has to. The format tests turn JSON into GameData and back, while the others run a
 * host and look at the stored text or restart from a copy of it. Damaged text and a second
 * DataManager are the two cases in which a save could destroy data, and both must leave the
 * valuable part in place.
 */
#include <gmock/gmock.h>

#include "KillAndRestart.h"
#include "core/save/DataManager.h"
#include "engine/platform/Prefs.h"
#include "host/TestHost.h"

namespace gabblo {
namespace {

using namespace std::chrono;

TEST(DataManagerTest, ReadsAndWritesTheStoredFormat) {
    const std::string text =
        R"({"DayPrefs":{"firstTimeOpenApp":-8584658572854775808,"day":4,"dayToString":"x","firstOpenApp":false},)"
        R"("RemotePrefs":{},"GamePlayPref":{"volumeSFX":0.5,"volumeBGM":0.25,"sensitivity":0.75,)"
        R"("isVibrationOn":false},"IAPPref":{"isRemoveAds":true}})";
    // The text must come back character for character, so the order of keys and the form of
    // numbers are part of the format.
    EXPECT_EQ(GameData::FromJson(text).value().ToJson(), text);

    const GameData patchy =
        GameData::FromJson(R"({"DayPrefs":3,"GamePlayPref":{"volumeSFX":"a"},"IAPPref":{}})").value();
    // Values of the wrong type and missing fields fall back to their defaults one by one instead
    // of rejecting the whole text.
    EXPECT_EQ(patchy.ToJson(), GameData().ToJson());

    DayPrefs days;
    days.OnLoad(sys_days(2025y / 1 / 1));
    EXPECT_EQ(days.firstTimeOpenApp, std::numeric_limits<std::int64_t>::min() + 638'712'864'000'000'000);
}

TEST(DataManagerTest, CountsDaysInLocalTime) {
    // In a POSIX TZ value the sign is reversed, so this zone is seven hours ahead of UTC. 16:00
    // UTC on 31 December is 23:00 local time and still day 0, while 18:00 is already 1 January and
    // gives day 1. A gap of months adds just one day, and a clock set back adds none.
    setenv("TZ", "XXX-7", 1);
    tzset();
    DayPrefs days;
    const std::pair<system_clock::time_point, int> openings[] = {
        {sys_days(2024y / 12 / 31) + 1h, 0}, {sys_days(2024y / 12 / 31) + 16h, 0}, {sys_days(2024y / 12 / 31) + 18h, 1},
        {sys_days(2025y / 1 / 1) + 10h, 1},  {sys_days(2025y / 3 / 15), 2},        {sys_days(2025y / 3 / 10), 2},
    };
    for (const auto& [now, day] : openings) {
        days.OnLoad(now);
        EXPECT_EQ(days.day, day);
    }
}

TEST(DataManagerTest, EachTriggerReachesTheDisk) {
    const std::function<void(TestHost&)> triggers[] = {
        [](TestHost&) { EXPECT_TRUE(DataManager::Instance()->OnSaveData()); },
        [](TestHost& host) { host.Send(input::FocusChanged{false}); },
        [](TestHost& host) { host.Send(input::PauseChanged{true}); },
        [](TestHost& host) { host.Quit(); },
    };
    for (const auto& trigger : triggers) {
        const TempDirectory copy;
        std::optional<TestHost> host(std::in_place);
        // A fresh host must start without the purchase; otherwise the last check would prove
        // nothing about the save.
        ASSERT_FALSE(DataManager::Instance()->IAPPref().IsRemoveAds());
        DataManager::Instance()->IAPPref().MarkRemovedAd();
        trigger(*host);
        KillAndRestart(host, copy);
        EXPECT_TRUE(DataManager::Instance()->IAPPref().IsRemoveAds());
    }
}

TEST(DataManagerTest, AnUnreadableTextIsKept) {
    TestHost host;
    Prefs::SetString("dataKey", "{torn");
    DataManager::Instance()->OnSaveData();
    // The save replaces dataKey with readable data, so the damaged text has to be kept under a key
    // of its own.
    EXPECT_EQ(Prefs::GetString(DataManager::unreadableDataKey), "{torn");
    EXPECT_TRUE(GameData::FromJson(Prefs::GetString("dataKey")).value().dayPrefs.firstOpenApp);
}

TEST(DataManagerTest, ASecondCopyNeverOverwritesThePurchase) {
    TestHost host;
    DataManager::Instance()->IAPPref().MarkRemovedAd();
    // The second manager never saw the purchase; if it saved its own data on losing focus, the
    // purchase would be gone.
    host.Spawn([](Object& object) { object.Add<DataManager>(); });
    host.Send(input::FocusChanged{false});
    EXPECT_TRUE(GameData::FromJson(Prefs::GetString("dataKey")).value().iapPref.IsRemoveAds());
}

}  // namespace
}  // namespace gabblo
