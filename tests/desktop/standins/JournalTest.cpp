#include <gmock/gmock.h>

#include "base/Files.h"
#include "desktop/standins/StandIns.h"
#include "host/TestHost.h"

namespace gabblo {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(Journal, AnalyticsWritesOneLinePerEventWhileCollecting) {
    TestHost host;
    AnalyticsStandIn& analytics = host.Services().analytics;
    // The line break in this value has to be written escaped, or the event would take up two
    // lines.
    analytics.LogEvent("start_level", {{"level", 3}, {"level_name", "two\nlines"}, {"value", 0.5}});
    analytics.LogEvent("click_1vs1", {});
    analytics.SetCollectionEnabled(false);
    analytics.LogEvent("unseen", {});
    EXPECT_EQ(Files::Read(analytics.journal.File()),
              R"({"event":"start_level","parameters":{"level":3,"level_name":"two\nlines","value":0.5}})"
              "\n"
              R"({"event":"click_1vs1","parameters":{}})"
              "\n");
}

TEST(Journal, AttributionKeepsSecretsOutOfIt) {
    TestHost host;
    AdjustStandIn& adjust = host.Services().adjust;
    adjust.Start({.appToken = "secret"});
    adjust.VerifyAndTrackPlayStorePurchase({.token = "bought", .purchaseToken = "secret"}, {});
    EXPECT_THAT(Files::Read(adjust.journal.File()).value(), AllOf(HasSubstr("bought"), Not(HasSubstr("secret"))));
}

}  // namespace
}  // namespace gabblo
