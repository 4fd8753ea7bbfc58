#pragma once

#include "ads/AdsManager.h"
#include "ads/VoctoAdsConfig.h"
#include "ads/networks/AdapterTest.h"
#include "core/config/RemoteConfig.h"
#include "engine/audio/AudioListener.h"
#include "fakenet/FakeNetwork.h"
#include "net/ServerPaths.h"
#include "scenes/common/Overlays.h"
#include "scenes/theme/Kit.h"
#include "ui/overlays/PopupRelax.h"

namespace gabblo {

using Outcome = AdScript::Outcome;

/// The ad manager with the game's defaults, in a scene that can show the curtain. Nothing has started yet.
struct AdsTest : AdapterTest {
    explicit AdsTest(const TestHost::Options& options = {}) : AdapterTest(options) {
        VoctoAdsConfig::ApplyDefaults();
        RegisterOverlays();
        host.SpawnUi([](Object& canvas) { Kit::PopupLayer(canvas); });
    }

    static AdsManager& Ads() { return *AdsManager::Instance(); }
    static bool IsPaused() { return Time::Scale() == 0 && AudioListener::IsPaused(); }
    static bool IsRunning() { return Time::Scale() == 1 && !AudioListener::IsPaused(); }

    /// Runs until everything that can load has.
    void Boot() {
        Ads().RunPostLoadingFlow(nullptr);
        VoctoAdsConfig::SubscribeRemoteFetch();
        host.RunFor(7);
        services.java.calls.Take();
    }

    /// Watches and closes full-screen ads for that long. Answers with their units, among the words of `trace`.
    std::string Watch(float seconds, double secondsPerAd = 3.2) {
        for (float time = 0; time < seconds; time += TestHost::frameSeconds) {
            const std::optional<AdCard> ad = services.screen.Fullscreen();
            if (ad && !ad->closing && ad->secondsSeen >= secondsPerAd) {
                trace.Add(ad->adUnitId);
                services.screen.Close(ad->id);
            }
            host.Step();
        }
        return trace.Take();
    }

    /// The units of the ads that lie over a part of the screen, a moment from now.
    std::string Views() {
        host.RunFor(1.5f);
        Trace units;
        for (const AdCard& card : services.screen.Cards()) {
            if (!IsFullscreen(card.kind)) units.Add(card.adUnitId);
        }
        return units.Take();
    }

    /// The calls into the native-ad SDK that contain `text`.
    std::vector<std::string> SdkCalls(std::string_view text) const {
        std::vector<std::string> calls = services.java.calls.All();
        std::erase_if(calls, [&](const std::string& call) { return call.find(text) == std::string::npos; });
        return calls;
    }
};

/// The same on the network in memory, with the network guard watching.
struct GuardedAdsTest : AdsTest {
    explicit GuardedAdsTest(const TestHost::Options& options = {}) : AdsTest(options) {
        AdsManager::ProbeEndpoints = {ServerPaths::At(FakeNetwork::serverUrl, ServerPaths::internetProbe),
                                      ServerPaths::At(FakeNetwork::serverUrl, ServerPaths::adsProbe), adHost};
    }
    ~GuardedAdsTest() override { host.Quit(); }

    static constexpr char adHost[] = "ads.example";

    FakeNetwork network;
    Subscription advancing = host.Advancing.Subscribe([this](double seconds) { network.Advance(seconds); });
};

}  // namespace gabblo
