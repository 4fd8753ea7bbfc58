#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Action.h"
#include "sdk/AdTypes.h"

namespace gabblo {

enum class AdSource { Admob, Max, NativeSdk };

/// The networks' formats, in the order of `AdFormat`, and then the native-ad SDK's.
enum class AdKind {
    AppOpen,
    Interstitial,
    Rewarded,
    Banner,
    Mrec,
    Native,
    NativeBanner,
    NativeCollapse,
    NativeIcon,
    NativeFull
};

constexpr AdKind KindOf(AdFormat format) {
    return static_cast<AdKind>(format);
}

constexpr bool IsFullscreen(AdKind kind) {
    return kind <= AdKind::Rewarded || kind == AdKind::NativeFull;
}

constexpr std::string_view ToString(AdKind kind) {
    constexpr std::string_view names[] = {"AppOpen", "Interstitial", "Rewarded",       "Banner",     "Mrec",
                                          "Native",  "NativeBanner", "NativeCollapse", "NativeIcon", "NativeFull"};
    return names[static_cast<int>(kind)];
}

/// Where a view sits, in dp.
struct AdFrame {
    AdPoint anchor{0.5f, 1};  ///< the point that view and screen share, as shares from their top left corners
    AdPoint offset;           ///< from there, to the right and down
    AdSize size;

    static AdFrame At(AdPosition position, AdSize size) {
        if (const auto* point = std::get_if<AdPoint>(&position)) return {{0, 0}, *point, size};
        return {{0.5f, position == AdPosition(AdAnchor::Bottom) ? 1 : 0.5f}, {}, size};
    }

    bool operator==(const AdFrame&) const = default;
};

/// No ad keeps the player waiting for longer, and a rewarded one pays after this long.
inline constexpr double longestAdSeconds = 3;

/// One test ad on screen. Its times count from when the player can see it.
struct AdCard {
    AdSource source = AdSource::Admob;
    AdKind kind = AdKind::Banner;
    std::string adUnitId;
    AdFrame frame;                        ///< unless it is full-screen
    std::optional<double> closableAfter;  ///< none has no close button
    std::optional<double> closesItselfAfter;
    Action onClick;
    Action onClose;  ///< must lead to the card's removal

    // Kept by the screen.
    int id = 0;
    double secondsSeen = 0;
    bool closing = false;

    bool CanClose() const { return closableAfter && secondsSeen >= *closableAfter; }
    bool WasWatched() const { return secondsSeen >= longestAdSeconds; }
};

}  // namespace gabblo
