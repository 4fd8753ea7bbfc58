#pragma once

#include "ads/layout/BannerSafeArea.h"
#include "ads/layout/PopupSafeFit.h"
#include "ads/samples/SamplePanel.h"
#include "engine/ui/Label.h"
#include "ui/layout/NotchSafeAreaSide.h"

namespace gabblo {

/// Shows the layout components giving way to the banner and to a made-up cut-out.
class SafeAreaDemo : public Component {
public:
    struct Insets {
        float left = 0, bottom = 0, right = 0, top = 0;
    };

    Handle<BannerSafeArea> bannerSafeArea;
    std::vector<Handle<NotchSafeAreaSide>> notchColumns;
    Handle<Object> fakeBanner;  ///< marks the room that is kept for the banner; has a label below it
    Handle<Object> popup;
    Handle<PopupSafeFit> popupFit;
    Handle<Label> status;
    std::vector<Insets> fakeInsetsPx{{.top = 132}};

    SampleButtons Buttons();

    void ToggleBanner();

    /// Steps through the made-up cut-outs, and then back to the screen's own.
    void ToggleFakeNotch();
    void TogglePopup();
    void SizeFakeBanner();
    void Refresh();
    void RefreshStatus();

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    Task<> KeepStatusFresh();
    std::optional<Rect> FakeSafeArea() const;

    int fakeIndex = -1;
    Vec2 laidOutSize;
    Subscription removedAds;
};

}  // namespace gabblo
