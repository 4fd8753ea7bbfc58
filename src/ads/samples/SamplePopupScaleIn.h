#pragma once

#include "engine/flow/Time.h"
#include "engine/scene/Component.h"

namespace gabblo {

/// Grows its object on real time whenever it is shown: the kind of entrance that `PopupSafeFit` must see through.
class SamplePopupScaleIn : public Component {
public:
    static constexpr float StartScale = 0.25f;

    float duration = 0.3f;

protected:
    void OnEnable() override {
        elapsed = 0;
        Owner().SetScale(StartScale);
    }

    void OnUpdate() override {
        elapsed += Time::UnscaledDelta();
        Owner().SetScale(elapsed < duration ? Lerp(StartScale, 1, elapsed / duration) : 1);
    }

private:
    float elapsed = 0;
};

}  // namespace gabblo
