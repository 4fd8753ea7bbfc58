/*
 * Spawns physics bodies from around the camera and launches them along an aim. Every way to throw
 * ends in StartThrow with an Aim, a function from spawn point to direction, and the subclass
 * supplies what to throw and how many. A single routine then spawns the bodies at intervals, under
 * the container made in OnCreate. The spawning code reads sourceCamera without a check, so
 * StartThrow resolves it first.
 */
#include "match/effects/Thrower.h"

#include "base/Log.h"
#include "base/Random.h"
#include "engine/physics/Rigidbody.h"

namespace gabblo {
namespace {

// Compares the squared length, so 0.0001 stands for a length of 0.01.
bool IsTooShort(Vec3 direction) {
    return glm::dot(direction, direction) < 0.0001f;
}

float Within(float limit) {
    return Random::Range(-limit, limit);
}

float Within(Vec2 range) {
    return Random::Range(range.x, range.y);
}

}  // namespace

void Thrower::OnCreate() {
    container = Owner().AddChild(std::string(names.container));
}

Camera* Thrower::ResolveCamera() {
    if (!sourceCamera) sourceCamera = Camera::Main();
    return sourceCamera;
}

void Thrower::Throw() {
    if (aimAtTarget && target) return ThrowAt(target->Position());
    const Camera* camera = ResolveCamera();
    ThrowInDirection((camera ? camera->Owner() : Owner()).Forward());
}

void Thrower::ThrowAt(Vec3 worldPoint) {
    // The direction is worked out for each spawn point, so bodies from scattered points converge
    // on the target instead of flying parallel.
    StartThrow([worldPoint](Vec3 spawnPoint) { return worldPoint - spawnPoint; });
}

void Thrower::ThrowInDirection(Vec3 direction) {
    if (IsTooShort(direction)) return Log::Warning("{}: hướng ném bằng 0.", names.thrower);
    StartThrow([direction](Vec3) { return direction; });
}

void Thrower::StartThrow(Aim aim) {
    Volley volley = PrepareVolley();
    if (!volley.build) return Log::Warning("{}: the object template is not assigned.", names.thrower);
    if (!ResolveCamera()) return Log::Warning("{}: không tìm thấy camera để ném {}.", names.thrower, names.thrown);

    // Reached only with a template and a camera at hand, so a refused throw leaves the running
    // volley alone.
    throwRoutine.Stop();
    throwRoutine = RunWhileActive(ThrowVolley(std::move(volley), std::move(aim)));
}

Task<> Thrower::ThrowVolley(Volley volley, Aim aim) {
    for (int i = 0; i < volley.count; ++i) {
        ThrowOne(volley.build, aim);
        if (spawnInterval > 0) co_await Seconds(spawnInterval);
    }
}

void Thrower::ThrowOne(const Template& build, const Aim& aim) {
    const Vec3 spawnPoint = PickSpawnPoint();
    const Vec3 direction = PickDirection(aim(spawnPoint));

    Object& thrown = container->Instantiate(build);
    thrown.DestroyAfter(lifetime);
    thrown.SetPosition(spawnPoint);
    thrown.SetRotation(AngleAxis(Within(180), RandomDirection()));

    const Handle<Rigidbody> body = thrown.Get<Rigidbody>();
    body->linearVelocity = direction * Within(forceRange);
    body->angularVelocity = RandomDirection() * Within(torqueRange);
}

Vec3 Thrower::PickSpawnPoint() const {
    const Object& camera = sourceCamera->Owner();
    return camera.Position() + camera.Rotation() * Vec3{Within(spawnSpread.x), Within(spawnSpread.y), -spawnBackOffset};
}

Vec3 Thrower::PickDirection(Vec3 aim) const {
    Vec3 direction = Normalized(IsTooShort(aim) ? sourceCamera->Owner().Forward() : aim);
    // Adding the tangent to a level unit vector lifts it by exactly that angle: 18 degrees adds
    // about 0.325 upward. An aim that already rises gains less.
    if (upwardAngle > 0) direction = Normalized(direction + worldUp * std::tan(glm::radians(upwardAngle)));
    if (spreadAngle > 0) direction = Euler({Within(spreadAngle), Within(spreadAngle), 0}) * direction;
    return direction;
}

}  // namespace gabblo
