#pragma once

#include "engine/scene/Component.h"

namespace gabblo::Tandrex::Framework {

/// Remembers where its object stood when it was created.
class ObjAwakePosition : public Component {
public:
    Vec3 awakePosition;
    Vec3 awakeLocalPosition;

private:
    void OnCreate() override {
        awakePosition = Owner().Position();
        awakeLocalPosition = Owner().localPosition;
    }
};

}  // namespace gabblo::Tandrex::Framework
