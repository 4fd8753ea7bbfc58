/*
 * Checks that values fetched from a fake network can be found only once they are activated, and
 * that they outlast a restart and failed fetches. StartGame replaces the host while the data
 * folder and the network live on, so its second call is a restart.
 */
#include <gtest/gtest.h>

#include "desktop/standins/StandIns.h"
#include "fakenet/FakeNetwork.h"
#include "host/TestHost.h"

namespace gabblo {
namespace {

struct RemoteConfigStandInTest : testing::Test {
    RemoteConfigService& StartGame() {
        // This destroys the host of an earlier run, so references to its services end here.
        host.emplace(TestHost::Options{.dataDirectory = data.Path(), .serverUrl = FakeNetwork::serverUrl});
        // The network's time moves only with the host's, so answers arrive while the host runs.
        host->Advancing.Subscribe([this](double seconds) { network.Advance(seconds); }).Detach();
        return Services::Get().remoteConfig;
    }

    FetchStatus Fetch() {
        bool done = false;
        Services::Get().remoteConfig.Fetch({}, [&](bool) { done = true; });
        EXPECT_TRUE(host->RunUntil([&] { return done; }));
        return Services::Get().remoteConfig.LastFetchStatus();
    }

    TempDirectory data;
    FakeNetwork network;
    std::optional<TestHost> host;
};

TEST_F(RemoteConfigStandInTest, ActivatedValuesOutliveTheRunAndFailedFetches) {
    network.remoteConfig = R"({"flag": false, "number": 45.9, "text": "hi", "ids": {"ads_ids": []}, "gone": null})";
    RemoteConfigService& first = StartGame();
    EXPECT_EQ(Fetch(), FetchStatus::Success);
    EXPECT_FALSE(first.Find("flag")) << "not before it is activated";
    first.Activate([](bool) {});
    host->RunFor(1);

    RemoteConfigService& second = StartGame();
    // No answer, an error status, and JSON that is not an object.
    for (const WebResponse& answer :
         {WebResponse{.error = "refused"}, WebResponse{500, "{}"}, WebResponse{200, "[1]"}}) {
        network.responses["remote-config"] = answer;
        EXPECT_EQ(Fetch(), FetchStatus::Failure);
    }
    EXPECT_FALSE(second.Find("flag").value().AsBool());
    EXPECT_EQ(second.Find("number").value().AsDouble(), 45.9);
    EXPECT_EQ(second.Find("text").value().text, "hi");
    EXPECT_EQ(second.Find("ids").value().text, R"({"ads_ids":[]})");
    EXPECT_FALSE(second.Find("gone"));
}

}  // namespace
}  // namespace gabblo
