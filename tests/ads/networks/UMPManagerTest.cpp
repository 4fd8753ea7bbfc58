#include "ads/networks/AdapterTest.h"
#include "ads/networks/UMPManager.h"

namespace gabblo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct UMPManagerTest : AdapterTest {
    UMPManager& consent = World::SceneRoot().AddChild("Consent").Add<UMPManager>();
};

TEST_F(UMPManagerTest, ChecksOnceAfterHalfASecondAndAfreshInDebugMode) {
    // Both settings must be in place before the host runs, as the automatic check uses them.
    consent.isTest = true;
    consent.testDeviceHashIDs = {"device"};
    host.RunFor(0.4f);
    EXPECT_THAT(services.consent.calls.All(), IsEmpty());
    // Long enough to show that the check is not repeated.
    host.RunFor(5);
    EXPECT_THAT(services.consent.calls.All(), ElementsAre("reset", "update EEA device", "form"));
    EXPECT_TRUE(host.log.Has("ConsentInformation.CanRequestAds: True"));
}

TEST_F(UMPManagerTest, OnlyARefusalCompletesWithFalse) {
    // Lets the automatic check finish first, so that it does not use the scripts below.
    host.RunFor(1);
    using Script = ConsentStandIn::Script;
    // An error does not block ads. The second script refuses consent as well, but its failed
    // update still completes with true.
    for (const Script& script :
         {Script{.consents = false}, Script{.updateError = "update", .consents = false}, Script{.formError = "form"}}) {
        services.consent.script = script;
        consent.CheckUMP([&](bool allowed) { trace.Add(allowed ? "yes" : "no"); });
        host.RunFor(1);
    }
    EXPECT_EQ(trace.Take(), "no yes yes");
    EXPECT_THAT(host.log.Errors(), ElementsAre("update", "form"));
}

}  // namespace
}  // namespace gabblo
