#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ads/bridge/NativePlacements.h"
#include "base/Action.h"

// What the ad manager is asked to show through the native route. Offsets are in pixels and sizes in dp, where -1 leaves
// the size to the SDK. Every action may be empty, and runs on an SDK thread unless it says otherwise.
namespace gabblo {

enum class KoviNativePosition { Bottom, Top, Bot, Start, End, TopStart, TopEnd, BottomStart, BottomEnd };
enum class KoviNativeLayout { Large, Medium, NoMediaView, Full, FullOverlay };

/// The SDK's text for a value; that of the first for a value that has no name.
namespace KoviNativeEnumExtensions {
std::string ToBridgeValue(KoviNativePosition position);
std::string ToBridgeValue(KoviNativeLayout layout);
}  // namespace KoviNativeEnumExtensions

/// The defaults are the game's bottom banner.
struct NativeBannerRequest {
    NativeBannerSize size = NativeBannerSize::Small;
    int width = -1;
    int height = 70;
    bool tryShowVideo = true;
    NativeBannerMediaGravity mediaGravity = NativeBannerMediaGravity::Center;
    int visualHeightDp = 0;
    bool scaleWithScreen = false;
};

struct NativeCollapseRequest {
    KoviNativePosition position = KoviNativePosition::Bottom;
    int x = 0;
    int y = 0;
    int width = -1;
    int height = 70;  ///< what the layouts keep free
    std::int64_t delayShowCloseMs = -1;
    Action onAdClosed;  ///< on the main thread
};

struct NativeIconPreload {
    std::optional<bool> isReload;  ///< none: as configured
    int timeToReload = 0;          ///< milliseconds; 0: as configured
    Action onAdLoaded;
    Action onAdFailedToLoad;
};

struct NativeIconRequest {
    int sizeDp = 0;  ///< must be given
    std::string position = "bottom_right";
    int x = 0;
    int y = 0;
    std::optional<bool> isReload;  ///< none: as configured, or as preloaded
    int timeToReload = 0;          ///< milliseconds; 0: as configured
    bool tryShowVideo = true;
    bool preferVideo = true;
    bool scaleWithScreen = false;
    bool usePreloaded = false;
    Action onAdLoaded;
    Action onAdFailedToLoad;
};

struct NativeSlotPreload {
    bool icon = false;
    std::string placementId;
    std::string adUnitIdOverride;  ///< blank: the configured ids
    Action onLoaded;
    Action onFailed;
};

/// In dp from the top left corner of the screen.
struct NativeSlotBounds {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

struct NativeSlotRequest {
    bool icon = false;
    std::string placementId;
    NativeSlotBounds bounds;
    int iconMediaSize = 0;  ///< must be given for an icon
    bool useMedia = true;
    bool ensureVideoSize = false;
    Action onShowing;
    Action onFailed;
};

}  // namespace gabblo
