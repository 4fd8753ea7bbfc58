#pragma once

#include <optional>

#include "engine/Service.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace gabblo {

/// Takes the host's pointer and keyboard events to the UI. A key goes to the focus, and to the `ShortcutKey` on top.
class UiInput : public Service<UiInput> {
public:
    UiInput() = default;

    /// The object of the topmost graphic that stops the pointer at this screen point.
    static Object* Hit(Vec2 position);

    /// The object whose pointer handlers would answer a press at this screen point.
    static Object* PressTarget(Vec2 position);

    /// Gives the keyboard to a component that is a `KeyboardHandler`, or to none. A press elsewhere takes it away.
    static void SetFocus(Component* component);
    static Component* Focus() { return Get().focus; }

    // For the frame loop.
    void On(const input::PointerMoved& event);
    void On(const input::PointerChanged& event);
    void On(const input::WheelTurned& event);
    void On(const input::TextTyped& event);
    void On(const input::KeyPressed& event);

    /// Lets go of a held pointer without a click.
    void CancelPress() { Release(false); }

private:
    struct Press {
        PointerButton button;
        Vec2 start;
        Handle<Object> pressed;
        Handle<Object> dragged;
        bool dragging = false;
    };

    void Hover();
    void Drag(Vec2 delta);
    void Release(bool mayClick);
    KeyboardHandler* Keyboard() const;

    Vec2 position;
    std::optional<Press> press;
    Handle<Object> hovered;
    Handle<Component> focus;
};

}  // namespace gabblo
