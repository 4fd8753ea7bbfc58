#pragma once

#include <optional>

namespace gabblo {

/// What the layout components ask about the banner.
struct SafeAreaAds {
    /// When set, the answer to every query.
    static inline std::optional<bool> TestBannerShowing;

    /// False while there is no ad manager. Never creates one.
    static bool IsBannerShowing();
};

}  // namespace gabblo
