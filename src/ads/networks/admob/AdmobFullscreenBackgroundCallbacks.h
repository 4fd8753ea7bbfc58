#pragma once

#include <optional>

#include "sdk/AdmobSdk.h"

/// Hears an AdMob ad appear and go on the SDK's own thread, while the frame loop is suspended under it.
namespace gabblo::AdmobFullscreenBackgroundCallbacks {

/// Dropping it detaches both hooks.
struct Registration {
    Subscription displayedHandler;
    Subscription hiddenHandler;
};

/// None when the ad gives no access to its client. Each hook may be empty, and runs at most once.
inline std::optional<Registration> TryAttach(AdmobFullscreenAd& ad, Action onDisplayed, Action onHidden) {
    AdmobFullscreenClient* client = ad.Client();
    if (!client) return std::nullopt;
    return Registration{client->presented.Subscribe(Once(std::move(onDisplayed))),
                        client->dismissed.Subscribe(Once(std::move(onHidden)))};
}

}  // namespace gabblo::AdmobFullscreenBackgroundCallbacks
