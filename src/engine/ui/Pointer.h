#pragma once

#include <string>

#include "engine/platform/InputEvent.h"

// What a component implements to hear input. An event goes to every enabled handler on one object: the nearest at or
// above the graphic that was hit.
namespace gabblo {

struct PointerEvent {
    Vec2 position;  ///< screen pixels
    Vec2 delta;     ///< pixels since the last drag event, or notches of the wheel
    PointerButton button = PointerButton::Primary;
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}

    /// After the up, when it came over the same object as the down and no drag took over.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;

    virtual void OnDrag(const PointerEvent&) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnWheel(const PointerEvent&) {}
};

/// Hears the keyboard while it has the focus (`UiInput::SetFocus`).
class KeyboardHandler {
public:
    virtual ~KeyboardHandler() = default;

    virtual void OnText(const std::string& text) = 0;
    virtual void OnKey(Key key) = 0;
    virtual void OnFocusLost() = 0;
};

}  // namespace gabblo
