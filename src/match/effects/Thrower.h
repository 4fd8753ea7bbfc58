#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/world/Camera.h"

namespace gabblo {

/// Throws volleys of rigid bodies from behind the camera, on game time. A new volley replaces what is left of the last.
class Thrower : public Component {
public:
    float spawnInterval = 0.05f;  ///< 0 throws the whole volley at once
    float lifetime;
    Handle<Camera> sourceCamera;  ///< the main camera when not set
    float spawnBackOffset = 0.5f;
    Vec2 spawnSpread{2.5f, 1.2f};  ///< to either side, along the camera's right and up
    Vec2 forceRange{8, 12};        ///< of the launch speed
    float upwardAngle = 18;        ///< degrees above the aim
    float spreadAngle = 8;
    Vec2 torqueRange{2, 6};  ///< of the spin, in radians per second
    bool aimAtTarget = false;
    Handle<Object> target;

    /// At the target when it aims at one, or else straight ahead of the camera.
    void Throw();
    void ThrowAt(Vec3 worldPoint);
    void ThrowInDirection(Vec3 direction);

    /// Null when the scene has no camera.
    Camera* ResolveCamera();

protected:
    struct Names {
        std::string_view thrower;    ///< for the log
        std::string_view thrown;     ///< likewise
        std::string_view container;  ///< of the child that holds what is in the air
    };

    struct Volley {
        Template build;  ///< with a `Rigidbody` on its root; empty when not assigned
        int count = 0;
    };

    Thrower(Names names, float lifetime) : lifetime(lifetime), names(names) {}

    void OnCreate() override;
    virtual Volley PrepareVolley() const = 0;

private:
    using Aim = std::function<Vec3(Vec3 spawnPoint)>;

    void StartThrow(Aim aim);
    Task<> ThrowVolley(Volley volley, Aim aim);
    void ThrowOne(const Template& build, const Aim& aim);
    Vec3 PickSpawnPoint() const;
    Vec3 PickDirection(Vec3 aim) const;

    Names names;
    Handle<Object> container;
    Routine throwRoutine;
};

}  // namespace gabblo
