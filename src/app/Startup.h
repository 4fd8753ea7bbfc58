#pragma once

#include <string>

namespace gabblo {

class Engine;

/// The name that the ad network guard looks up. The platform answers it; it is never contacted.
inline constexpr char adHostName[] = "ads.gabblo.invalid";

enum class AdMode { Normal, Marketing, GameplayTest };

struct Launch {
    std::string serverUrl;       ///< of the probes, and of rooms unless remote configuration names another
    std::string scene = "Menu";  ///< what the boot scene hands over to
    AdMode mode = AdMode::Normal;
    bool debug = false;  ///< places the button that unlocks everything
};

/// Connects the modules, runs the start-up phases and loads the boot scene. A network and the outside services must
/// be installed.
void StartGame(Engine& engine, const Launch& launch);

}  // namespace gabblo
