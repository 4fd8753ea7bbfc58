#pragma once

#include "engine/ui/Canvas.h"

namespace gabblo {

/// Has a medium rectangle lie over a placeholder for as long as it is enabled. It belongs under a canvas scaler.
class ShowMrect : public Component {
public:
    Handle<Object> visualAdsPlace;
    Handle<Object> adsNative;   ///< optional: shown instead when there is no ad
    Handle<Object> loadingAds;  ///< optional: shown until the ad has loaded or failed

    void On_MrectLoaded(const Object& target);
    void HideMrec();

protected:
    void OnCreate() override;
    void OnEnable() override { On_MrectLoaded(*visualAdsPlace); }
    void OnDisable() override { HideMrec(); }

private:
    void ShowOutcome(bool failed);

    Handle<CanvasScaler> scaler;
};

}  // namespace gabblo
