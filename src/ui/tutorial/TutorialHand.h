#pragma once

#include "engine/scene/Component.h"

namespace gabblo {

/// Bobs along its own downward direction, on real time.
class TutorialHand : public Component {
public:
    float moveDistance = 24;
    float duration = 0.5f;  ///< one way

private:
    void OnStart() override;
};

}  // namespace gabblo
