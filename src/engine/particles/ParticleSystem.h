#pragma once

#include <span>
#include <vector>

#include "engine/scene/Component.h"

namespace gabblo {

enum class ParticleShape { Strip, Disc, Star };

/// Lengths are in the units of the system's object: metres in the world, canvas units in UI. A `Vec2` is a range from
/// which each particle draws its own value.
struct ParticleStyle {
    int burst = 0;       ///< emitted at the start
    float rate = 0;      ///< emitted per second after that
    float duration = 1;  ///< of the emission, unless it loops
    bool loop = false;

    Vec3 area;  ///< half the size of the box in which they are born
    Vec3 direction = worldUp;
    float spread = 20;  ///< degrees to either side of the direction
    bool flat = false;  ///< spread within the xy plane only, as UI needs
    Vec2 speed{1};
    float gravity = 0;  ///< towards the world's down, however the object is turned
    float drag = 0;     ///< the rate at which speed dies away, per second

    Vec2 lifetime{1};
    Vec2 size{0.1f};
    float spin = 0;     ///< at most, in degrees per second
    float flutter = 0;  ///< turns per second about its own long axis, like falling paper
    std::vector<ParticleShape> shapes{ParticleShape::Disc};
    std::vector<Color> colors{Color{}};
};

struct Particle {
    Vec3 position;  ///< local to the system's object
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    float angle = 0;
    float spin = 0;
    float flutter = 0;
    ParticleShape shape = ParticleShape::Disc;
    Color color;

    /// Its outline at the moment, facing the viewer, around its position. It shrinks away at the end of its life.
    void Outline(std::vector<Vec2>& points) const;
    Color Shade() const;
};

/// Emits and moves particles. A `ParticleRenderer` on the same object shows them in the world, a `UiParticles` in UI.
/// Every command also reaches the systems below it, inactive ones included.
class ParticleSystem : public Component {
public:
    ParticleStyle style;
    bool playOnEnable = false;
    bool useUnscaledTime = false;

    /// Starts the emission afresh.
    void Play();

    /// Ends the emission; what is in the air flies on.
    void Stop();
    void Clear();

    /// While it emits or has particles of its own.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    std::span<const Particle> Particles() const { return particles; }

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    std::vector<ParticleSystem*> Family() const;
    void BeginEmission();
    void Emit(int count);
    void Move(float delta);

    std::vector<Particle> particles;
    bool emitting = false;
    float elapsed = 0;
    float owed = 0;  // the fraction of a particle that the rate has built up
};

}  // namespace gabblo
