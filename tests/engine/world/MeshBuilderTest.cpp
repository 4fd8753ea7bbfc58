/*
 * Builds each solid along with its mirror image and compares the enclosed volume with the known
 * one. A face that is missing or turned inwards changes the sum, and each triangle is also checked
 * against its stored normals.
 */
#include <gtest/gtest.h>

#include "engine/world/MeshBuilder.h"

namespace gabblo {
namespace {

/// Negative for a solid that is inside out.
float Volume(const Geometry& geometry) {
    float volume = 0;
    for (std::size_t i = 0; i < geometry.indices.size(); i += 3) {
        const auto corner = [&](int k) { return geometry.vertices[geometry.indices[i + k]]; };
        const Vec3 facing =
            glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        // The side given by the order of the corners must be the side the normals point to.
        EXPECT_GT(glm::dot(facing, corner(0).normal + corner(1).normal + corner(2).normal), 0);
        // Adds the signed volume of the tetrahedron between the triangle and the origin. For a
        // closed surface the parts outside the solid cancel, wherever it stands.
        volume += glm::dot(facing, corner(0).position) / 6;
    }
    return volume;
}

TEST(MeshBuilderTest, SolidsAreClosedAndFaceOutwardsEvenWhenMirrored) {
    const struct {
        const char* name;
        Mesh::Recipe recipe;
        float volume;
    } solids[] = {
        {"ball",
         [](MeshBuilder& mesh) {
             // An ellipsoid: 4/3 π × 1 × 2 × 3 is about 25.13.
             mesh.Ball({.scale = {1, 2, 3}}, 36);
         },
         25.1f},
        {"square ball", [](MeshBuilder& mesh) { mesh.Ball({}, 36, 1); }, 7.7f},
        {"box",
         [](MeshBuilder& mesh) {
             mesh.Box({.euler = {10, 20, 30}});
         },
         8},
        {"cone",
         [](MeshBuilder& mesh) {
             mesh.Lathe({}, {{0, 0}, {1, 0}, {1, 0}, {0, 3}}, 36);
         },
         3.14f},
        {"ring", [](MeshBuilder& mesh) { mesh.Ring({}, 0.5f, 36); }, 4.08f},  // its section is a hexagon
        {"capsule",
         [](MeshBuilder& mesh) {
             // A cylinder of 2π and two half balls of 4/3 π together make about 10.47.
             mesh.Tube({{{}, 1}, {{0, -2, 0}, 1}}, 36);
         },
         10.47f},
        {"cushion", [](MeshBuilder& mesh) { mesh.Cushion({}, Outlines::Circle(36)); }, 3.57f},
    };
    for (const auto& solid : solids) {
        SCOPED_TRACE(solid.name);
        MeshBuilder mesh;
        // The mesh holds the solid and its mirror image, hence the halving below. An image left
        // inside out would count as negative and cancel the other. Standing away from the origin,
        // an open surface would give a wrong sum.
        mesh.Mirrored([&] { mesh.Within({{5, 1, 2}}, [&] { solid.recipe(mesh); }); });
        // The 3 per cent allows for flat facets in place of curves.
        EXPECT_NEAR(Volume(mesh.Take()) / 2, solid.volume, 0.03f * solid.volume);
    }
}

}  // namespace
}  // namespace gabblo
