/*
 * Simulates particles in the space of their object. Each update first moves and ages the living
 * ones and drops the expired, then emits what the rate has built up; particles go on flying after
 * the emission has ended. Play, Stop and Clear act on the whole family of systems, while updates
 * handle just the system's own particles. Outline and Shade compute a particle's look from its age
 * on demand.
 */
#include "engine/particles/ParticleSystem.h"

#include <glm/gtc/constants.hpp>

#include "base/Random.h"
#include "engine/flow/Time.h"
#include "engine/world/MeshBuilder.h"

namespace gabblo {
namespace {

constexpr float turn = glm::two_pi<float>();
constexpr float shrinkingShare = 0.2f;  // of a particle's life

float Within(Vec2 range) {
    return Random::Range(range.x, range.y);
}

float UpTo(float limit) {
    return Random::Range(-limit, limit);
}

// Turns the direction by a random angle about an axis perpendicular to it, which fills a cone. The
// flat case turns about the forward axis, so a direction in the xy plane stays in it.
Vec3 Scatter(const ParticleStyle& style) {
    const Vec3 direction = Normalized(style.direction);
    const Vec3 axis = style.flat ? worldForward : Normalized(glm::cross(direction, RandomDirection()));
    return AngleAxis(UpTo(style.spread), axis) * direction;
}

const std::vector<Vec2>& UnitOutline(ParticleShape shape) {
    // Indexed by ParticleShape, so the entries must keep the order of that enum.
    static const std::vector<Vec2> outlines[] = {
        {{-1, -0.55f}, {1, -0.55f}, {1, 0.55f}, {-1, 0.55f}}, Outlines::Circle(10), Outlines::Star(5, 0.48f)};
    return outlines[static_cast<int>(shape)];
}

// 1 or -1 when it shows its face, 0 when edge-on; without flutter it stays at 1.
float Facing(const Particle& particle) {
    return std::cos(turn * particle.flutter * particle.age);
}

}  // namespace

void Particle::Outline(std::vector<Vec2>& points) const {
    // The bounds run backwards: full size until 80 % of the life, then down to zero. A lifetime of
    // 2 at age 1.8 gives half the size.
    const float scale = size / 2 * InverseLerp(lifetime, lifetime * (1 - shrinkingShare), age);
    const Vec2 along = Vec2(std::cos(glm::radians(angle)), std::sin(glm::radians(angle))) * scale;
    // The lower limit keeps an edge-on particle from collapsing into a line.
    const Vec2 across = Vec2(-along.y, along.x) * std::max(std::abs(Facing(*this)), 0.15f);
    points.clear();
    for (const Vec2& point : UnitOutline(shape)) points.push_back(along * point.x + across * point.y);
}

Color Particle::Shade() const {
    return Mix(color, Color{}, 0.4f * (1 - std::abs(Facing(*this))));  // glints as it turns edge-on
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Family()) system->BeginEmission();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Family()) system->emitting = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Family()) system->particles.clear();
}

void ParticleSystem::OnEnable() {
    // Starts this system alone, where Play would also start those below it.
    if (playOnEnable) BeginEmission();
}

void ParticleSystem::OnUpdate() {
    const float delta = useUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
    // Moving comes before emitting, so that newborn particles are not aged by a frame they did not
    // live through.
    Move(delta);
    if (!emitting) return;

    // After a long stall, only what would still be alive is made up for.
    owed += style.rate * std::min(delta, style.lifetime.y);
    // At a rate of 24 and a delta of 1/16 s, 1.5 are owed: one is emitted and 0.5 carried over, so
    // the next frame emits two.
    const int due = static_cast<int>(owed);
    owed -= due;
    Emit(due);
    elapsed += delta;
    emitting = style.loop || elapsed < style.duration;
}

std::vector<ParticleSystem*> ParticleSystem::Family() const {
    return Owner().GetAllInChildren<ParticleSystem>(Search::IncludeInactive);
}

void ParticleSystem::BeginEmission() {
    // Without a rate there is just the burst, and the system counts as playing until its particles
    // are gone.
    emitting = style.rate > 0;
    elapsed = owed = 0;
    Emit(style.burst);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        particles.push_back({.position = {UpTo(style.area.x), UpTo(style.area.y), UpTo(style.area.z)},
                             .velocity = Within(style.speed) * Scatter(style),
                             .lifetime = Within(style.lifetime),
                             .size = Within(style.size),
                             .angle = UpTo(180),
                             .spin = UpTo(style.spin),
                             .flutter = style.flutter * Random::Range(0.5f, 1.5f),
                             .shape = Random::Pick(style.shapes),
                             .color = Random::Pick(style.colors)});
    }
}

void ParticleSystem::Move(float delta) {
    if (particles.empty()) return;
    // World gravity is turned into the object's space, where velocities are kept; otherwise
    // particles of a tilted object would fall askew.
    const Vec3 fall = glm::inverse(Owner().Rotation()) * -worldUp * style.gravity * delta;
    // The exponential makes drag independent of the frame rate: two steps of 0.1 s slow a particle
    // as much as one of 0.2 s.
    const float kept = std::exp(-style.drag * delta);
    for (Particle& particle : particles) {
        particle.velocity = particle.velocity * kept + fall;
        particle.position += particle.velocity * delta;
        particle.angle += particle.spin * delta;
        particle.age += delta;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

}  // namespace gabblo
