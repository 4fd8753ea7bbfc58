/*
 * Steps a Bullet world that mirrors the game's colliders. Each frame Simulation discards outdated
 * doubles, creates missing ones and loads them all from the components, then advances in short
 * steps and notes new contacts after each. The results are written back before any collision event
 * is raised, so listeners see the finished frame. Without a Rigidbody there is no simulation at
 * all.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <list>
#include <set>

#include <btBulletDynamicsCommon.h>

#include "base/Log.h"
#include "engine/physics/Rigidbody.h"

namespace gabblo {
namespace {

constexpr float gravity = 9.81f;
constexpr float longestStep = 1 / 119.0f;  // a frame of 1/60 s makes two steps, however it is rounded

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

// The lengths of the matrix columns, which include the scale of the parents.
Vec3 WorldScale(const Object& object) {
    const Mat4 matrix = object.WorldMatrix();
    return {glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
}

// A sphere cannot be stretched, so it takes the largest axis. Bullet counts a capsule's height
// without its caps: height 2 and radius 0.5 leave 1, and a capsule shorter than its caps becomes a
// sphere. Boxes are given by half their size.
std::unique_ptr<btCollisionShape> MakeShape(const Collider& collider) {
    const Vec3 scale = WorldScale(collider.Owner());
    const float girth = std::max(scale.x, scale.z);
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        return std::make_unique<btSphereShape>(sphere->radius * std::max(girth, scale.y));
    }
    if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        const float radius = capsule->radius * girth;
        return std::make_unique<btCapsuleShape>(radius, std::max(0.0f, capsule->height * scale.y - 2 * radius));
    }
    return std::make_unique<btBoxShape>(ToBullet(dynamic_cast<const BoxCollider&>(collider).size * scale / 2.0f));
}

// A collider's double in the simulation. The components stay the truth: it is loaded from them every frame.
class Solid {
public:
    Solid(btDynamicsWorld& world, Collider& collider, int id)
        : collider(collider),
          rigidbody(ActiveBody(collider)),
          id(id),
          world(world),
          moves(rigidbody != nullptr),
          solid(collider.IsEnabled()),
          shape(MakeShape(collider)),
          body(0, nullptr, shape.get()) {
        body.setUserPointer(this);
        body.setFriction(collider.friction);
        body.setRestitution(collider.bounciness);
        // The body is built with mass 0, which Bullet treats as static. The mass must precede
        // Load, because Bullet turns gravity into a force by means of it.
        if (moves) GiveMass(rigidbody->mass);
        Load();
        // Obstacles meet moving bodies but not each other. A disabled collider gets an empty mask:
        // its body still moves, but touches nothing.
        const int meets = moves ? btBroadphaseProxy::AllFilter : btBroadphaseProxy::DefaultFilter;
        world.addRigidBody(&body, moves ? btBroadphaseProxy::DefaultFilter : btBroadphaseProxy::StaticFilter,
                           solid ? meets : 0);
    }
    // The world and the user pointer hold this object's address, so it must not be copied.
    Solid(const Solid&) = delete;
    ~Solid() { world.removeRigidBody(&body); }

    static Solid& Of(const btCollisionObject* object) { return *static_cast<Solid*>(object->getUserPointer()); }

    bool IsOutdated() const {
        // The handle is tested first, as the rest looks inside the collider. An outdated double is
        // replaced, not changed, since these properties are fixed when it is added to the world.
        return !collider || !collider->Owner().IsActiveInHierarchy() || collider->IsEnabled() != solid ||
               (ActiveBody(*collider) != nullptr) != moves;
    }

    void Load() {
        const Object& object = collider->Owner();
        const Quat turn = object.Rotation();
        body.setCenterOfMassTransform(
            btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(object.ToWorld(collider->center))));
        if (!moves) return;
        body.setLinearVelocity(ToBullet(rigidbody->linearVelocity));
        body.setAngularVelocity(ToBullet(rigidbody->angularVelocity));
        body.setDamping(rigidbody->linearDamping, rigidbody->angularDamping);
        body.setGravity(ToBullet(-gravity * rigidbody->gravityScale * worldUp));
    }

    void Store() const {
        if (!moves) return;
        Object& object = collider->Owner();
        const btQuaternion turn = body.getOrientation();
        object.SetRotation({turn.w(), turn.x(), turn.y(), turn.z()});
        // The rotation has to be stored first, because the offset turns with it. With a centre of
        // (0, 1, 0), no turn and unit scale, a body at (3, 5, 0) puts the object at (3, 4, 0).
        const Vec3 toCentre = object.ToWorld(collider->center) - object.Position();
        object.SetPosition(FromBullet(body.getCenterOfMassPosition()) - toCentre);
        rigidbody->linearVelocity = FromBullet(body.getLinearVelocity());
        rigidbody->angularVelocity = FromBullet(body.getAngularVelocity());
    }

    const Handle<Collider> collider;
    const Handle<Rigidbody> rigidbody;
    const int id;

private:
    static Rigidbody* ActiveBody(const Collider& collider) {
        Rigidbody* attached = collider.AttachedRigidbody();
        return attached && attached->IsEnabled() ? attached : nullptr;
    }

    void GiveMass(float mass) {
        btVector3 inertia;
        shape->calculateLocalInertia(mass, inertia);
        body.setMassProps(mass, inertia);
        body.updateInertiaTensor();
        // Bullet would put slow bodies to sleep, and the velocities loaded each frame do not wake
        // them.
        body.setActivationState(DISABLE_DEACTIVATION);
    }

    btDynamicsWorld& world;
    bool moves;
    bool solid;
    std::unique_ptr<btCollisionShape> shape;
    btRigidBody body;
};

// Bullet keeps manifolds for shapes that are merely near each other, so a point counts if it is
// almost closed or has already passed on an impulse.
const btManifoldPoint* FirstTouch(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        if (point.getDistance() <= 0.005f || point.getAppliedImpulse() > 0) return &point;
    }
    return nullptr;
}

// Bullet's default pools take several megabytes; it falls back on the heap when these run out.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 128;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 128;
    return pools;
}

}  // namespace

class Physics::Simulation {
public:
    void Step(float seconds) {
        MirrorColliders();
        // A frame of 1/60 s gives ceil(1.98) = 2 equal steps, one of 0.25 s gives 30.
        const int steps = static_cast<int>(std::ceil(seconds / longestStep));
        for (int i = 0; i < steps; ++i) {
            // With 0 as the maximum of substeps, Bullet advances by exactly the time given instead
            // of its own fixed step.
            world.stepSimulation(seconds / static_cast<float>(steps), 0);
            NoteContacts();
        }
        for (const Solid& solid : solids) solid.Store();
        for (const Impact& impact : std::exchange(impacts, {})) {
            // An earlier listener may have destroyed this body, so the handle is tested just
            // before the call.
            if (impact.body) Log::Guarded([&] { impact.body->CollisionEntered.Raise(impact.collision); });
        }
    }

private:
    struct Impact {
        Handle<Rigidbody> body;  // empty for the obstacle's side
        Collision collision;
    };

    void MirrorColliders() {
        // Removal comes first, so that a collider whose body was added or switched off gets its
        // new double in the same pass.
        solids.remove_if([](const Solid& solid) { return solid.IsOutdated(); });
        for (Collider* collider : Collider::All()) {
            const bool known = std::ranges::any_of(solids, [&](const Solid& s) { return s.collider == collider; });
            if (!known && collider->Owner().IsActiveInHierarchy()) solids.emplace_back(world, *collider, ++lastId);
        }
        // New doubles need this as well: adding a body to the world replaces its gravity with the
        // world's.
        for (Solid& solid : solids) solid.Load();
    }

    void NoteContacts() {
        // A pair that already touched after the previous step is not reported again; once it has
        // parted, the next touch counts as new.
        const auto touchedBefore = std::exchange(touching, {});
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
            const btManifoldPoint* touch = FirstTouch(manifold);
            if (!touch) continue;

            const Solid& a = Solid::Of(manifold.getBody0());
            const Solid& b = Solid::Of(manifold.getBody1());
            // Sorted, so that 3 with 7 and 7 with 3 are the same pair.
            const std::pair<int, int> pair = std::minmax(a.id, b.id);
            touching.insert(pair);
            if (touchedBefore.contains(pair)) continue;

            const Vec3 normal = FromBullet(touch->m_normalWorldOnB);
            // The normal points from b towards a, so b's side receives it reversed.
            impacts.push_back({a.rigidbody, {b.collider, FromBullet(touch->getPositionWorldOnB()), normal}});
            impacts.push_back({b.rigidbody, {a.collider, FromBullet(touch->getPositionWorldOnA()), -normal}});
        }
    }

    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    // Declared after the world, so the doubles are destroyed first and can still remove themselves
    // from it. A list keeps their addresses fixed as it grows.
    std::list<Solid> solids;
    // Ids are not reused, so a new double is not mistaken for an old one in `touching`.
    int lastId = 0;
    std::set<std::pair<int, int>> touching;
    std::vector<Impact> impacts;
};

Physics::Physics() = default;
Physics::~Physics() = default;

void Physics::Step(float gameSeconds) {
    if (Rigidbody::All().empty()) {
        simulation.reset();
    } else if (gameSeconds > 0) {
        if (!simulation) simulation = std::make_unique<Simulation>();
        simulation->Step(gameSeconds);
    }
}

}  // namespace gabblo
