/*
 * Waits for the first collision of its rigid body, then destroys the object and leaves a
 * short-lived splat at the contact point, facing along the surface normal.
 */
#include "match/effects/TomatoSplat.h"

#include "base/Log.h"
#include "engine/scene/World.h"

namespace gabblo {

void TomatoSplat::OnCreate() {
    const Handle<Rigidbody> body = Owner().Get<Rigidbody>();
    firstCollision = body->CollisionEntered.Subscribe([this](const Collision& collision) { Splat(collision); });
}

void TomatoSplat::Splat(const Collision& collision) {
    // Dropping the subscription first means that a further contact cannot make a second splat.
    firstCollision.Reset();
    Owner().Destroy();
    if (!splatVfxTemplate) {
        return Log::Warning("TomatoSplat: the splat template is not assigned; the tomato vanishes without an effect.");
    }
    const auto build = [&](Object& splat) {
        splatVfxTemplate(splat);
        splat.SetPosition(collision.point);
        splat.SetRotation(LookRotation(collision.normal));
    };
    World::SceneRoot().Instantiate(build, "Splat").DestroyAfter(vfxLifetime);
}

}  // namespace gabblo
