#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace gabblo {

/// Scrolls `content` up and down by drag or wheel. Its object is the window, with a `RectClip` and a `TouchArea`.
class ScrollView : public Component, public DragHandler {
public:
    Handle<Object> content;  ///< a child, anchored and pivoted at the top

    void ScrollToTop();

    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    void ScrollBy(float distance);

    float velocity = 0;  // units a second, positive towards the end
    float draggedThisFrame = 0;
    bool dragging = false;
};

}  // namespace gabblo
