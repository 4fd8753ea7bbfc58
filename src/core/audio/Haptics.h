#pragma once

namespace gabblo {

/// The device's vibrator. Main thread only.
struct Haptics {
    static constexpr double MinInterval = 0.05;  ///< real seconds

    /// The saved switch.
    static bool Enabled();
    static void SetEnabled(bool enabled);

    /// Vibrates once, unless that is switched off or the last time was under `MinInterval` ago.
    static void Play();

    /// Start-up hook of the registration phase.
    static void ResetStatics();
};

}  // namespace gabblo
