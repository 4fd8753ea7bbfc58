#pragma once

#include "base/Action.h"

namespace gabblo {

class AdsManager;

/// Shows the medium rectangle of the preferred network, or the other's when that fails to load. Positions are in dp.
class MrecRouter {
public:
    explicit MrecRouter(const AdsManager& ads) : ads(ads) {}

    bool CanShowMRec() const;
    void SetupMRec(float x, float y);
    void ShowMRec(float x, float y, Action onLoaded, Action onFailed);
    void HideMRec();

private:
    const AdsManager& ads;
};

}  // namespace gabblo
