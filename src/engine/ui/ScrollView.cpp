/*
 * Moves the content by changing its anchored y, which ScrollBy keeps between 0 and the height that
 * overhangs the window. Drag events move it at once and add to a sum that the late update turns
 * into a speed; after the release that speed glides on and dies away.
 */
#include "engine/ui/ScrollView.h"

#include <utility>

#include "engine/flow/Time.h"

namespace gabblo {
namespace {

constexpr float friction = 3.5f;  // a second: a glide covers its speed divided by this
constexpr float restingSpeed = 5;
constexpr float speedSmoothingSeconds = 0.05f;
constexpr float unitsPerNotch = 120;

}  // namespace

void ScrollView::ScrollToTop() {
    velocity = 0;
    content->rect.anchoredPosition.y = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float distance =
        Owner().ToLocal(Vec3(event.position, 0)).y - Owner().ToLocal(Vec3(event.position - event.delta, 0)).y;
    if (!std::isfinite(distance)) return;

    dragging = true;
    draggedThisFrame += distance;
    ScrollBy(distance);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging = false;
}

void ScrollView::OnWheel(const PointerEvent& event) {
    velocity = 0;
    ScrollBy(-event.delta.y * unitsPerNotch);
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (!content || seconds <= 0) return;

    const float dragged = std::exchange(draggedThisFrame, 0);
    if (dragging) {
        // A running average, so one uneven frame before the release does not decide the glide; the
        // old speed keeps 37% of its weight after 0.05 seconds.
        velocity = Mix(dragged / seconds, velocity, std::exp(-seconds / speedSmoothingSeconds));
        return;
    }
    const float slowed = std::abs(velocity) < restingSpeed ? 0 : velocity * std::exp(-friction * seconds);
    // The exact distance under exponential slowing, so the frame rate does not change it: from 350
    // units a second, the whole glide covers 100.
    const float glide = (std::exchange(velocity, slowed) - slowed) / friction;

    // Also when at rest: the content may have shrunk.
    ScrollBy(glide);
}

void ScrollView::OnDisable() {
    dragging = false;
    velocity = 0;
}

void ScrollView::ScrollBy(float distance) {
    float& offset = content->rect.anchoredPosition.y;
    const float wanted = offset + distance;
    offset = std::clamp(wanted, 0.0f, std::max(content->Size().y - Owner().Size().y, 0.0f));
    if (offset != wanted) velocity = 0;
}

}  // namespace gabblo
