#pragma once

#include "app/Startup.h"
#include "fakenet/FakeNetwork.h"
#include "host/TestHost.h"

namespace gabblo {

// A base of its own, so that the network is there before the host and after it.
struct WithNetwork {
    FakeNetwork network;
};

/// The whole application on the test host, with the server in memory. Nothing has run until the first step, so a test
/// may first write preferences and script the network and the services.
class GameHost : public WithNetwork, public TestHost {
public:
    struct Options {
        std::string scene = "Menu";          ///< what boot hands over to
        AdMode mode = AdMode::GameplayTest;  ///< no ads
        bool debug = false;
        TestHost::Options host;
    };

    GameHost() : GameHost(Options{}) {}
    explicit GameHost(Options options);

    /// Runs the start-up phases; the boot scene is then about to have its first frame.
    void Start();

    /// Starts, and runs until boot has handed over.
    void Boot();

    /// Raises when that scene does not become the active one in time.
    void WaitForScene(const std::string& name, float seconds = 60);

private:
    Launch launch;
    Subscription advancing;
};

}  // namespace gabblo
