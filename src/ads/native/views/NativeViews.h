#pragma once

#include "ads/native/NativeRequests.h"
#include "ads/native/NativeRoute.h"

namespace gabblo {

/// The native ads of which the game keeps no state: collapsibles, the icon, and those in a scene's slots. False means
/// that the SDK was not asked. An icon without a size raises `std::out_of_range`.
class NativeViews {
public:
    NativeViews(AdsManager& ads, NativeRoute& route) : ads(ads), route(route) {}

    /// `style` is 1 or 2.
    bool ShowCollapse(int style, const NativeCollapseRequest& request);

    bool PreloadIcon(const NativeIconPreload& request);
    bool ShowIcon(const NativeIconRequest& request);
    void HideIcon();

    bool PreloadSlot(const NativeSlotPreload& request);
    bool ShowLoadedSlot(const NativeSlotRequest& request);
    void HideSlot(const std::string& placementId);

private:
    NativeAdsListener ListenToCollapse(int style, Action onAdClosed);

    /// Empty unless icons may show.
    NativeAdIds::Ids UsableIconIds();

    AdsManager& ads;
    NativeRoute& route;
};

}  // namespace gabblo
