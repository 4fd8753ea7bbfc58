#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace gabblo {

/// Keeps a column that hugs one edge of the screen clear of a cut-out there.
class NotchSafeAreaSide : public Component {
public:
    enum class Side { Left, Right, Top };

    Side side = Side::Left;
    float extraPadding = 0;  ///< canvas units

    /// In pixels.
    void Apply(Rect safeArea, Vec2 screenSize);

    /// Stands in for the screen's safe area until it is set to none.
    void SetTestSafeArea(std::optional<Rect> area, Vec2 screenSize);

protected:
    void OnCreate() override { OnUpdate(); }
    void OnUpdate() override;

private:
    Rect lastSafeArea;
    Vec2 lastScreenSize;
    bool isOverridden = false;
};

}  // namespace gabblo
