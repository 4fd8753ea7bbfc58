#pragma once

#include "engine/scene/Component.h"

namespace gabblo {

/// Keeps its object's rotation in the world fixed, whatever its parent does.
class FixedWorldRotation : public Component {
public:
    bool useExplicitRotation = false;  ///< lock to `worldEuler` instead of the rotation it starts with
    Vec3 worldEuler;

    void SetLockedRotation(Quat rotation) { lockedRotation = rotation; }
    void RelockToCurrentRotation() { lockedRotation = Owner().Rotation(); }

protected:
    void OnStart() override { lockedRotation = useExplicitRotation ? Euler(worldEuler) : Owner().Rotation(); }
    void OnLateUpdate() override { Owner().SetRotation(lockedRotation); }

private:
    Quat lockedRotation{1, 0, 0, 0};
};

}  // namespace gabblo
