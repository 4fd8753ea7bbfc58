#pragma once

#include <optional>

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace gabblo {

/// Shrinks and shifts its object, which must be centred on its canvas, until the graphics below it are clear of the
/// banner and of any cut-out. Keep whatever fills the screen outside it.
class PopupSafeFit : public Component {
public:
    static constexpr float BannerHeightDp = 70;
    static constexpr float MinMobileDpi = 160;
    static constexpr float TypicalMobileDpi = 420;
    static constexpr float EdgeToleranceCanvasUnits = 0.01f;
    static constexpr float BannerWatchInterval = 0.5f;

    struct Placement {
        float scale = 1;
        Vec2 offset;
    };

    Handle<Object> restPoseRoot;  ///< a child that a show tween scales; it is measured at scale 1

    void Fit();

    /// In pixels; the next fit uses it.
    void SetTestSafeArea(std::optional<Rect> area) { testSafeArea = area; }

    static float BannerHeightPixels(float dpi);

    /// 0 while no banner shows.
    static float ReservedBannerPixels(float dpi);

    /// In canvas units from the canvas's centre. The safe area and the last three sizes are in pixels.
    static Rect AvailableRect(Vec2 canvasSize, Rect safeArea, Vec2 screenSize, float canvasScale, float bannerPixels);
    static Placement Fit(Rect content, Rect available);

protected:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override { removedAds.Reset(); }

private:
    Task<> FitWhenBannerShows();
    std::optional<Rect> MeasureContent();

    std::optional<Rect> testSafeArea;
    Vec2 fittedSize;
    Subscription removedAds;
};

}  // namespace gabblo
