/*
 * Projects a label's rectangle to the screen, trims its left and right sides by the obstacles
 * there, and turns what is left back into a local rectangle.
 */
#include "engine/ui/KeepsClearOf.h"

#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"

namespace gabblo {

void KeepsClearOf::OnLateUpdate() {
    Object& object = Owner();
    // Each frame starts from the designed rectangle, so narrowing does not add up and ends when
    // the obstacle goes.
    object.rect = designed;
    const Camera* camera = Camera::Main();
    const Canvas* canvas = object.GetInParents<Canvas>();
    if (!camera || !canvas) return;

    const Rect area = object.LocalRect();
    const Mat4 facing = camera->Facing(canvas->Owner());
    const auto onScreen = [&](Vec2 point) {
        return camera->WorldToScreen(Vec3(facing * Vec4(object.ToWorld(Vec3(point, 0)), 1)));
    };
    const std::optional<Vec2> left = onScreen({area.min.x, area.Centre().y}),
                              right = onScreen({area.max.x, area.Centre().y});
    const std::optional<Vec2> bottom = onScreen({area.Centre().x, area.min.y}),
                              top = onScreen({area.Centre().x, area.max.y});
    // Without all four points, or when seen from behind, there is no usable span to trim.
    if (!left || !right || !bottom || !top || right->x <= left->x) return;

    float from = left->x, to = right->x;
    for (const Handle<Object>& obstacle : obstacles) {
        if (!obstacle || !obstacle->IsActiveInHierarchy()) continue;
        const Rect box = obstacle->WorldRect().Inset(-gap * Canvas::ScaleFactorAt(*obstacle));
        if (box.max.y <= bottom->y || box.min.y >= top->y || box.max.x <= from || box.min.x >= to) continue;
        // The side is judged by what earlier obstacles left over, so their order can matter.
        if (box.Centre().x < (from + to) / 2) {
            from = std::max(from, box.max.x);
        } else {
            to = std::min(to, box.min.x);
        }
    }
    if (from == left->x && to == right->x) return;

    // Across one label the camera's perspective is as good as even. A width of 0 would set the text no limit.
    const auto toLocal = [&](float x) { return Mix(area.min.x, area.max.x, (x - left->x) / (right->x - left->x)); };
    const float start = toLocal(from), width = std::max(toLocal(to) - start, 1.0f);
    object.rect.sizeDelta.x += width - area.Width();
    // Moves the pivot along: for -100 to 100 trimmed to -50 to 100 with a pivot of 0.5, the shift
    // is -50 + 75 = 25.
    object.rect.anchoredPosition.x += start + object.rect.pivot.x * width;
}

}  // namespace gabblo
