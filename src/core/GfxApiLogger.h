#pragma once

namespace gabblo {

struct GfxApiLogger {
    /// Start-up hook after the first scene: one line about the graphics device, in the game's log and the device's.
    static void LogGraphicsApi();
};

}  // namespace gabblo
