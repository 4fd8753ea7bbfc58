#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Registered.h"

namespace gabblo {

class Texture;

/// What falls on lit materials.
struct Lighting {
    Vec3 towardsKey{-0.45f, 0.65f, -0.6f};  ///< in world space
    Color key{0.52f, 0.48f, 0.40f};
    Color sky{0.66f, 0.66f, 0.76f};     ///< from all around, on what faces up
    Color ground{0.56f, 0.46f, 0.56f};  ///< and on what faces down
    Color rim{0.30f, 0.30f, 0.38f};     ///< added along outlines
};

/// Looks along its object's forward axis, and draws every frame while it is active and enabled.
class Camera : public Component, public Registered<Camera> {
public:
    /// Vertical, in degrees, for a picture of `designAspect`. A wider picture shows more at the sides and a narrower
    /// one more above and below, so what was framed always stays in view.
    float fieldOfView = 35;
    float designAspect = 16.0f / 9;

    Color background = Color::Clear();
    Lighting lighting;

    /// Only what lies under this object is drawn. None: the whole scene.
    Handle<Object> subject;

    /// None: the window, beneath all UI. Show a target with `Sprites::FromTexture`.
    std::shared_ptr<Texture> targetTexture;

    /// The first camera that draws to the window, or null.
    static Camera* Main();

    /// Has the target texture drawn afresh before it next shows, even if this camera is switched off by then.
    void Render() { renderRequested = true; }

    /// From world space to clip space, for a picture of that size.
    Mat4 ViewProjection(Vec2 pictureSize) const;

    /// In window pixels; none for a point behind the camera.
    std::optional<Vec2> WorldToScreen(Vec3 point) const;

    /// Turns the world about a world canvas's object, so that the canvas faces the camera however its parents are
    /// turned. It is drawn so.
    Mat4 Facing(const Object& canvas) const;

    /// For the renderer: whether the target texture is to be drawn in this frame.
    bool TakeRenderRequest();

private:
    bool renderRequested = false;
};

}  // namespace gabblo
