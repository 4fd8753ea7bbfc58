/*
 * Builds a camera's view and projection, and decides whether its target texture is drawn.
 * WorldToScreen goes through ViewProjection, so a point lands where a picture of the window's size
 * would show it.
 */
#include "engine/world/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/Screen.h"

namespace gabblo {
namespace {

constexpr float nearPlane = 0.3f;
constexpr float farPlane = 80;

}  // namespace

Camera* Camera::Main() {
    for (Camera* camera : All()) {
        if (camera->IsActiveAndEnabled() && !camera->targetTexture) return camera;
    }
    return nullptr;
}

Mat4 Camera::ViewProjection(Vec2 pictureSize) const {
    const float aspect = std::max(pictureSize.x, 1.0f) / std::max(pictureSize.y, 1.0f);
    // With the default 16:9 design, a square picture multiplies this by 1.78, so 35 degrees become
    // about 58.5 and the framed width still fits.
    const float halfHeight = std::tan(glm::radians(fieldOfView) / 2) * std::max(designAspect / aspect, 1.0f);
    const Mat4 view = glm::translate(glm::mat4_cast(glm::inverse(Owner().Rotation())), -Owner().Position());
    return glm::perspectiveLH_NO(2 * std::atan(halfHeight), aspect, nearPlane, farPlane) * view;
}

std::optional<Vec2> Camera::WorldToScreen(Vec3 point) const {
    const Vec4 clip = ViewProjection(Screen::Size()) * Vec4(point, 1);
    // Here w is the depth in front of the camera, so this test also keeps the division below away
    // from zero.
    if (clip.w < nearPlane) return std::nullopt;
    return (Vec2(clip) / clip.w + 1.0f) / 2.0f * Screen::Size();
}

Mat4 Camera::Facing(const Object& canvas) const {
    const Vec3 centre = canvas.Position();
    // Applied after the canvas's own rotation, this gives the camera's.
    const Quat turn = Owner().Rotation() * glm::inverse(canvas.Rotation());
    return glm::translate(glm::translate(Mat4(1), centre) * glm::mat4_cast(turn), -centre);
}

bool Camera::TakeRenderRequest() {
    // Asking uses the request up, even without a target.
    const bool requested = std::exchange(renderRequested, false);
    return targetTexture && (requested || IsActiveAndEnabled());
}

}  // namespace gabblo
