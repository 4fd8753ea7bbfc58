#pragma once

#include <cstdint>
#include <optional>

namespace gabblo {

/// How a stand-in network behaves. The defaults are the real game's: every ad loads, shows and waits for the player.
/// A load or a show follows the script that held when it was asked for.
struct AdScript {
    enum class Outcome { Succeed, Fail, Silent };

    Outcome load = Outcome::Succeed;
    double loadSeconds = 0.4;

    // Full-screen ads only.
    Outcome show = Outcome::Succeed;
    double showSeconds = 0.05;
    std::optional<double> closeAfter;  ///< seconds on screen; under 3 is an early close of a rewarded ad
    bool dropsDisplayed = false;       ///< the ad appears, but nobody is told
    bool dropsClosed = false;          ///< the ad goes, but nobody is told
    bool dropsHidden = false;          ///< an AdMob ad goes, and all but its client are told
    bool rewardsAfterClose = false;
    bool offersHooks = true;  ///< whether an AdMob ad, as loaded, gives access to its client

    bool doublesCallbacks = false;  ///< all but revenue and clicks
    std::int64_t valueMicros = 12'000;
};

}  // namespace gabblo
