#pragma once

#include "engine/scene/Component.h"

namespace gabblo::Tandrex::Framework {

/// Shows one of two objects.
class SwapSprite : public Component {
public:
    Handle<Object> objOn;
    Handle<Object> objOff;

    void ChangeSprite(bool isOn) {
        objOn->SetActive(isOn);
        objOff->SetActive(!isOn);
    }
};

}  // namespace gabblo::Tandrex::Framework
