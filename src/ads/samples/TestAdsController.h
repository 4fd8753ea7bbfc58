#pragma once

#include "ads/samples/SamplePanel.h"
#include "engine/scene/Component.h"

namespace gabblo {

/// Tries the ad manager's plain entry points and the remove-ads offer.
class TestAdsController : public Component {
public:
    static constexpr char nativeDemoScene[] = "DemoNativeAds";

    NativeCollapsePlacement nativeCollapse{.height = 300, .delayShowCloseMs = 3000};

    SampleButtons Buttons();

private:
    void ShowNativeCollapse() const;
};

}  // namespace gabblo
