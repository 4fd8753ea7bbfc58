#pragma once

#include <vector>

#include "engine/flow/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace gabblo {

/// Dims a score row while somebody else speaks. It fades on real time.
class ScoreItemHighlight : public Component {
public:
    float dimAlpha = 1;
    Color dimTint{0.45f, 0.45f, 0.5f, 1};
    float fadeDuration = 0.2f;

    void Configure(float alpha, Color tint, float duration);
    void SetDimmed(bool dimmed, bool instant);

protected:
    void OnCreate() override { Resolve(); }

private:
    void Resolve();
    void Apply(float amount);

    Handle<CanvasGroup> canvasGroup;
    std::vector<std::pair<Handle<Graphic>, Color>> originalColors;
    float dimAmount = 0;
    Tween dimTween;
};

}  // namespace gabblo
