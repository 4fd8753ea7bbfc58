#pragma once

#include "ads/bridge/AndroidSdkBridge.h"

namespace gabblo {

/// The game's way to the in-house native-ad SDK, on every platform: the Android bridge's operations, and full-screen
/// shows that look after their own close countdown. Callable from any thread.
class KoviAdsBridge : public AndroidSdkBridge {
public:
    static KoviAdsBridge& Instance();

    /// Goes through the UI thread, so that it cannot overtake the show that it belongs to.
    void StartCountClose() { StartCountCloseOnUiThread(); }

    /// Both start the close countdown as soon as the SDK has an ad, before the listener hears of it.
    void ShowNativeFullStandalone(const NativeFullUnits& units, int style = 0, Listener listener = {});
    void ShowLoadedNativeFullStandalone(const NativeFullPlacement& at = {}, Listener listener = {});

private:
    KoviAdsBridge() = default;

    /// Has the SDK's revenue read, also when nobody listens for it.
    Listener Wrap(Listener listener) const override;
    Listener WithCountdown(Listener listener);
};

}  // namespace gabblo
