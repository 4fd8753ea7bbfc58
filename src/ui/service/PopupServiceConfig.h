#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"

namespace gabblo {

/// A built-in resource. Popups are named without the "Popups/" of their keys.
struct PopupServiceConfig {
    static constexpr char key[] = "PopupServiceConfig";

    std::vector<std::string> ResidentPopups{"PopupRelax"};  ///< loaded at start-up and never released
    std::string MaskPopup = "MaskClose";
    std::string OfflinePopup = "PopupNotConnected";
    std::string AdsBlockedPopup = "PopupAdsBlocked";
    int SortingOrder = 100;
    Vec2 ReferenceResolution{1080, 1920};  ///< for a portrait screen
    float MatchWidthOrHeight = 0.5f;
};

}  // namespace gabblo
