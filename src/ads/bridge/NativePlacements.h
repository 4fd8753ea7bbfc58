#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "base/Action.h"

// The parameters of the native-ad SDK's operations. The bridges pass them on unread. Offsets are in pixels, sizes in dp
// (-1 leaves the size to the SDK) and times in milliseconds.
namespace gabblo {

inline constexpr char DefaultPlacementId[] = "default";

struct NativeSdkSettings {
    std::string allAdsIds;
    std::string adsConfig;
    std::string configUiNative;
    int countDownShowCloseNativeFull = 5;  ///< seconds
    bool canClickFullViewNative = false;
    bool isDebug = false;
};

struct BannerPlacement {
    bool isCollapsible = false;
    bool isTop = false;
    bool isLandscape = false;
};

struct NativeAdPlacement {
    std::string layoutName = "NATIVE_LARGE";
    std::string position = "bottom";
    int x = 0;
    int y = 0;
    int width = -1;
    int height = -1;
    std::string placementId = DefaultPlacementId;
    bool fakeCloseClick = false;
};

enum class NativeBannerSize { Small, HalfScreen, Large, Compact };
enum class NativeBannerMediaGravity { Top, Center, Bottom };

struct NativeBannerLook {
    std::string placementId = DefaultPlacementId;
    NativeBannerSize size = NativeBannerSize::Small;
    bool tryShowVideo = true;
    NativeBannerMediaGravity mediaGravity = NativeBannerMediaGravity::Center;
    int visualHeightDp = 0;
    bool scaleWithScreen = false;
};

struct NativeBannerPlacement {
    std::string position = "bottom";
    int x = 0;
    int y = 0;
    int width = -1;
    int height = -1;
    std::string placementId = DefaultPlacementId;
    bool fakeCloseClick = false;
    bool isReload = false;
    std::int64_t timeToReload = 0;
};

struct NativeCollapsePlacement {
    std::string position = "bottom";
    int x = 0;
    int y = 0;
    int width = -1;
    int height = -1;
    std::int64_t delayShowCloseMs = -1;
    std::string placementId = DefaultPlacementId;
    bool fakeCloseClick = false;
    bool isReload = false;
    std::int64_t timeToReload = 0;
};

inline constexpr std::int64_t DefaultIconReloadMs = 30000;

struct NativeIconLoad {
    std::string placementId = DefaultPlacementId;
    bool isReload = false;
    std::int64_t timeToReload = DefaultIconReloadMs;
};

struct NativeIconPlacement {
    int sizeDp = 0;  ///< must be given
    std::string position = "bottom_right";
    int x = 0;
    int y = 0;
    std::string placementId = DefaultPlacementId;
    bool tryShowVideo = true;
    bool preferVideo = true;
    bool scaleWithScreen = false;

    /// Unset, these two keep what a loaded icon was loaded with; for a new icon they mean false and 30 s.
    std::optional<bool> isReload;
    std::optional<std::int64_t> timeToReload;
    bool ensureVideoSize = false;

    /// Raises `std::out_of_range` unless the icon has a size.
    void CheckSize() const {
        if (sizeDp <= 0) throw std::out_of_range("sizeDp must be greater than 0.");
    }
};

/// The ad units of a styled full-screen native ad. Some styles show a second ad beside the first.
struct NativeFullUnits {
    std::string nativeAdUnitId;
    std::string secondNativeAdUnitId;
};

struct NativeFullPlacement {
    int style = 0;
    std::string placementId = DefaultPlacementId;
};

struct RewardAdCallbacks {
    Action onUnlock;
    Action onRetry;
    Action onLoadFail;
};

}  // namespace gabblo
