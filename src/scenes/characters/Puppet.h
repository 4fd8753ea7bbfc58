#pragma once

#include <array>

#include "scenes/characters/Figure.h"
#include "scenes/characters/Moves.h"

namespace gabblo {

/// A figure cut into one mesh for each joint. Every copy on stage shares those meshes.
class Puppet {
public:
    static constexpr float headHeight = 1.26f;  ///< of the head's middle, above the floor

    explicit Puppet(const Figure& figure);

    /// Builds the jointed model under `root`, which gets the animator. It has no states yet.
    Animator& Assemble(Object& root, const MaterialRef& material) const;

private:
    struct Part {
        int parent = Joints::Root;
        Vec3 position;
        MeshRef mesh;
        bool mirrored = false;
    };

    void AddHead(const Figure& figure);
    void AddPair(int right, int left, Part part);

    std::array<Part, Joints::Count> parts;
};

}  // namespace gabblo
