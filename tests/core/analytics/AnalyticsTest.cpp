#include <cmath>
#include <thread>

#include <gmock/gmock.h>

#include "base/Json.h"
#include "core/MainThreadQueue.h"
#include "core/analytics/Attribution.h"
#include "core/analytics/RavizuRevenueTracker.h"
#include "core/analytics/TrackingIAPEvent.h"
#include "core/analytics/TrackingRevenueConnector.h"
#include "core/analytics/VoctoAnalytics.h"
#include "core/config/RemoteConfig.h"
#include "desktop/standins/StandIns.h"
#include "engine/platform/Prefs.h"
#include "host/TestHost.h"
#include "sdk/AdsRevenueInfo.h"

namespace gabblo {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Connector = TrackingRevenueConnector;

struct AnalyticsTest : testing::Test {
    AnalyticsTest() {
        GameConfiguration::Initialize();
        MainThreadQueue::Initialize();
    }

    /// The analytics events since the last time, each as "name key=value ...".
    std::vector<std::string> Events() {
        // Work sent from other threads waits in the main-thread queue, so a step has to run before
        // the events are read.
        host.Step();
        std::vector<std::string> lines;
        for (const auto& event : services.analytics.events.Take()) {
            std::string& line = lines.emplace_back(event.name);
            for (const AnalyticsParameter& parameter : event.parameters) {
                std::visit([&](const auto& value) { line += fmt::format(" {}={}", parameter.name, value); },
                           parameter.value);
            }
        }
        return lines;
    }

    void Purchase(OrderInfo info) {
        const StoreOrder order{.info = std::move(info)};
        const StoreProduct product{.definition = {.storeSpecificId = "gem"}, .metadata = {{1.999, "", "EUR"}}};
        TrackingIAPEvent::TrackPurchase(&order, &product);
    }

    // The purchase is nested twice as text: it is a string inside the payload, which is itself a
    // string inside the receipt. Torn text can therefore break at either level.
    static std::string Receipt(const std::string& purchase) {
        return Json{{"Payload", Json{{"json", purchase}}.dump()}}.dump();
    }

    TestHost host;
    StandIns& services = host.Services();
};

TEST_F(AnalyticsTest, GameEventsAreDroppedUntilAnAttemptHasEnded) {
    // A failed fetch also counts as an attempt that has ended. The click logged before that is
    // dropped and never sent later, while the events after it go through.
    services.remoteConfig.script.fetch = RemoteConfigStandIn::Script::Fetch::Fail;
    VoctoAnalytics::LogClickChallenge();
    host.RunFor(1);
    VoctoAnalytics::LogStartLevel(3);
    VoctoAnalytics::LogEndLevel(3, 1);
    VoctoAnalytics::LogEndLevelOneVsOne(2, 0);
    VoctoAnalytics::LogClickOneVsOne();
    EXPECT_THAT(Events(),
                ElementsAre("start_level level=3 level_name=level_3", "end_level level=3 level_name=level_3 result=1",
                            "end_level_vs vs_name=vs_2 vs_result=0", "click_1vs1"));

    // With the journal failing, the error must be caught and logged. The log line says
    // end_level_1vs1, while the event itself is named end_level_vs.
    services.analytics.journal.failing = true;
    VoctoAnalytics::LogEndLevelOneVsOne(2, 0);
    EXPECT_TRUE(host.log.Has("[VoctoAnalytics] end_level_1vs1 thất bại: "));
}

TEST_F(AnalyticsTest, AnAdmobImpressionRunsEveryLegFromAnyThread) {
    RemoteConfig::adjust_iaa_revenue_multiplier = 2;
    RemoteConfig::adjust_iaa_revenue2_multiplier = 0;
    // Joined at once, so the report is complete before the events are read. The amount is in
    // millionths: 10'000 makes 0.01.
    std::thread([] { Connector::OnAdRevenuePaidEvent({10'000, "EUR", AdPrecision::Precise}, AdType::MREC); }).join();

    const std::string common =
        " ad_platform=Android_Admob ad_source=admob ad_format=mrec ad_unit_name=admob-mrec value=0.01 currency=USD";
    EXPECT_THAT(Events(),
                ElementsAre("ad_impression" + common, "Ad_Impression_Revenue" + common + " precisionType=Precise"));
    EXPECT_THAT(services.adjust.adRevenues.All(),
                ElementsAre(FieldsAre("admob_sdk", 0.01, "USD", "admob", "admob-mrec", "mrec")));
    // The multipliers apply to these two events only: 0.01 * 2 = 0.02 and 0.01 * 0 = 0. An event
    // with no revenue is still sent.
    EXPECT_THAT(services.adjust.events.All(), ElementsAre(FieldsAre("adjust-iaa", 0.02, "USD", _, _, _, _, _),
                                                          FieldsAre("adjust-iaa-2", 0, "USD", _, _, _, _, _)));
}

TEST_F(AnalyticsTest, EachSourceHasItsOwnFormAndInvalidRevenueIsDropped) {
    // Without the extra revenue event, each accepted ad leaves a single analytics line.
    RemoteConfig::enable_ravizu_events = false;
    Connector::OnAdRevenuePaidEvent({.Value = -1}, AdType::Banner);
    Connector::OnKoviAdsRevenuePaidEvent({.ValueMicros = -1}, "native", "icon");
    // Negative, not-a-number and infinite amounts must leave no trace in either service, so the
    // lists below hold only the two valid ads.
    for (const double revenue : {-1.0, std::nan(""), HUGE_VAL})
        Connector::OnAdRevenuePaidEvent("u", {.Revenue = revenue});

    Connector::OnAdRevenuePaidEvent("u", {0.5, "Net", "unit", "INTER", "break"});
    Connector::OnKoviAdsRevenuePaidEvent({.AdUnitId = "n1", .ValueMicros = 250'000}, "native", "icon");
    EXPECT_THAT(Events(), ElementsAre("ad_impression ad_platform=Android_AppLovin ad_source=Net ad_unit_name=unit "
                                      "ad_format=INTER value=0.5 currency=USD",
                                      "ad_impression ad_platform=Android_Admob ad_source=admob ad_format=native "
                                      "ad_placement=KoviNative_icon ad_unit_name=n1 value=0.25 currency=USD"));
    EXPECT_THAT(services.adjust.adRevenues.All(),
                ElementsAre(FieldsAre("applovin_max_sdk", 0.5, "USD", "Net", "unit", "break"),
                            FieldsAre("admob_sdk", 0.25, "USD", "admob", "n1", "icon")));
}

TEST_F(AnalyticsTest, AFailingLegDoesNotStopTheOthers) {
    services.analytics.journal.failing = true;
    // A value of 0 is valid, unlike a negative one, and still reaches the attribution service
    // while the analytics leg fails.
    Connector::OnAdRevenuePaidEvent({.Value = 0}, AdType::Reward);
    EXPECT_THAT(host.log.Errors(), ElementsAre(HasSubstr("[Revenue] leg 'admob/firebase' that bai: ")));
    EXPECT_EQ(services.adjust.adRevenues.All().size(), 1u);

    // Revenue that arrives with no configuration must not throw into the caller.
    GameConfiguration::Reset();
    EXPECT_NO_THROW(Connector::OnAdRevenuePaidEvent({.Value = 1}, AdType::Reward));
}

TEST_F(AnalyticsTest, TheRunningTotalIsSentAtTheThresholdAndStartsOver) {
    const struct {
        float stored;
        double revenue;
        bool sent;
    } cases[] = {{0.03f, 0.03, false}, {0, 0.065, false}, {0.05f, 0.02, true}, {0.01f, 0.2, true}};
    for (const auto& [stored, revenue, sent] : cases) {
        Prefs::SetFloat("RavizuTroasCache", stored);
        RavizuRevenueTracker::Track({.revenue = revenue, .adSource = "s", .precisionType = "Precise"});
        // Added up as float, like the stored value; a sum in double would differ in its last
        // digits and fail the exact comparisons.
        const float sum = stored + static_cast<float>(revenue);
        const std::vector<std::string> events = Events();
        // The first event is always the one for the single ad; the total, if due, follows it.
        ASSERT_EQ(events.size(), sent ? 2u : 1u) << revenue;
        EXPECT_EQ(Prefs::GetFloat("RavizuTroasCache"), sent ? 0 : sum);
        if (!sent) continue;
        EXPECT_EQ(events[1], fmt::format("Total_Ads_Revenue_0065 ad_source=s value={} currency=USD", double{sum}));
    }
}

TEST_F(AnalyticsTest, APurchaseIsReportedAsThreeVerifiedEvents) {
    // The ratio of 1.5 does not lift the custom event above the price of 1.999, whereas the
    // multiplier of 2 does double the second one to 3.998.
    RemoteConfig::adjust_iap_net_ratio = 1.5f;
    RemoteConfig::adjust_iap_custom2_multiplier = 2;
    Purchase({"T1", Receipt(R"({"token": "secret"})")});

    // Only the first event carries these parameters. The revenue here is text rounded to two
    // decimals, so 1.999 reads "2.00", while the event itself keeps the exact price.
    const AttributionParameters callback{
        {"product_id", "gem"}, {"content_type", "IAP"}, {"revenue", "2.00"}, {"currency", "EUR"}};
    EXPECT_THAT(services.adjust.events.All(),
                ElementsAre(FieldsAre("adjust-iap", 1.999, "EUR", "gem", "T1_adjust-iap", "secret", callback,
                                      testing::SizeIs(3)),
                            FieldsAre("adjust-iap-custom", 1.999, "EUR", "gem", _, "secret", IsEmpty(), IsEmpty()),
                            FieldsAre("adjust-iap-custom-2", 3.998, "EUR", "gem", _, "secret", IsEmpty(), IsEmpty())));
    // The verification results arrive some time after the purchase, one for each event.
    EXPECT_TRUE(host.RunUntil([&] { return host.log.Count("Google Play verification: ") == 3; }));
    // The purchase token goes to the service but must never show up in the log.
    EXPECT_FALSE(host.log.Has("secret"));
}

TEST_F(AnalyticsTest, APurchaseThatCannotBeVerifiedIsOnlyLogged) {
    // A purchaseToken that is present but empty is an error even when a token field is there too;
    // the purchase test above shows that token alone is accepted. An empty object and torn text
    // end in the same verification error.
    const std::pair<OrderInfo, const char*> cases[] = {
        {{"", Receipt(R"({"purchaseToken": "p"})")}, "[IAP] Transaction ID is empty, skip Adjust event: adjust-iap"},
        {{"T", ""}, "[Adjust] Android receipt is empty."},
        {{"T", Receipt(R"({"purchaseToken": "", "token": "p"})")}, "[Adjust] Android purchase token is empty."},
        {{"T", Receipt("{}")}, "[Adjust] Android verification error: "},
        {{"T", "{torn"}, "[Adjust] Android verification error: "},
    };
    for (const auto& [order, error] : cases) {
        host.log.Clear();
        Purchase(order);
        // Three times, because each of the three events is refused on its own.
        EXPECT_EQ(host.log.Count(error), 3) << error;
    }
    TrackingIAPEvent::TrackPurchase(nullptr, nullptr);
    EXPECT_TRUE(host.log.Has("[IAP] Order or product is null."));
    EXPECT_THAT(services.adjust.events.All(), IsEmpty());
}

TEST_F(AnalyticsTest, AttributionStartsOnlyWithTheConfiguredKeys) {
    const Template attribution = [](Object& object) {
        object.Add<AdjustStarter>();
        object.Add<AdjustPlatformStore>();
        object.Add<AppsFlyerStarter>();
        object.Add<AppsFlyerKeysApplier>();
    };
    // Spawned once with the configuration and once after the reset. The lists below hold one start
    // each, so the second object started nothing.
    host.Spawn(attribution);
    GameConfiguration::Reset();
    host.Spawn(attribution);
    host.Step();
    EXPECT_THAT(services.adjust.starts.All(),
                ElementsAre(FieldsAre("adjust-app-token", "google", "com.zelq.gabblo", true)));
    EXPECT_THAT(services.appsFlyer.starts.All(), ElementsAre(FieldsAre("appsflyer-dev-key", "appsflyer-app")));
}

}  // namespace
}  // namespace gabblo
