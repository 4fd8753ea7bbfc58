#pragma once

#include "engine/scene/Component.h"
#include "engine/world/Material.h"
#include "engine/world/Mesh.h"

namespace gabblo {

/// Shows a mesh where its object is, in one draw call.
class MeshRenderer : public Component {
public:
    explicit MeshRenderer(MeshRef mesh, MaterialRef material = Material::Plain(Material::Kind::Lit))
        : mesh(std::move(mesh)), material(std::move(material)) {}

    MeshRef mesh;
    MaterialRef material;
};

}  // namespace gabblo
