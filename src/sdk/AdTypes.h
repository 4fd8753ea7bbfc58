#pragma once

#include <variant>

// What the two ad networks have in common. Lengths are in dp.
namespace gabblo {

enum class AdFormat { AppOpen, Interstitial, Rewarded, Banner, Mrec };

struct AdSize {
    int width = 0;
    int height = 0;
    bool operator==(const AdSize&) const = default;
};

inline constexpr AdSize MrecSize{300, 250};

/// The top left corner of a view, measured from the top left corner of the screen.
struct AdPoint {
    float x = 0;
    float y = 0;
    bool operator==(const AdPoint&) const = default;
};

enum class AdAnchor { Bottom, Center };

using AdPosition = std::variant<AdAnchor, AdPoint>;

}  // namespace gabblo
