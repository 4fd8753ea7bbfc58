#pragma once

#include <vector>

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace gabblo {

/// Lifts what sits at the bottom of the screen above the banner while one shows.
class BannerSafeArea : public Component {
public:
    static constexpr float PollInterval = 0.25f;

    std::vector<Handle<Object>> bottomElements;

    void ApplyOffset(bool showBanner);
    void Refresh();

    bool IsOffsetApplied() const { return appliedHeight > 0; }
    float CanvasScale() const;

    /// In canvas units, whether or not one shows.
    float BannerHeight() const;

protected:
    void OnEnable() override;
    void OnDisable() override { removedAds.Reset(); }

private:
    struct BasePosition {
        Handle<Object> element;
        Vec2 position;
    };

    Task<> Poll();
    void CaptureBasePositions();

    std::vector<BasePosition> basePositions;
    float appliedHeight = 0;
    Subscription removedAds;
};

}  // namespace gabblo
