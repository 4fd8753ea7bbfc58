#pragma once

#include "engine/scene/Component.h"

namespace gabblo::Tandrex::Framework {

/// A spinner.
class Loading : public Component {
public:
    float speed = 10;  ///< degrees per frame, clockwise

private:
    void OnUpdate() override {
        Owner().localRotation = glm::normalize(Owner().localRotation * AngleAxis(-speed, worldForward));
    }
};

}  // namespace gabblo::Tandrex::Framework
