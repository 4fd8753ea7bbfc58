#pragma once

#include <string>
#include <variant>

#include "engine/Math.h"

namespace gabblo {

enum class PointerButton { Primary, Secondary };
enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape, Paste };

/// Positions are screen pixels from the bottom-left corner.
namespace input {

struct PointerMoved {
    Vec2 position;
};
struct PointerChanged {
    Vec2 position;
    bool down = false;
    PointerButton button = PointerButton::Primary;
};
struct WheelTurned {
    Vec2 notches;  ///< y is positive away from the user
};
struct TextTyped {
    std::string text;
};
struct KeyPressed {
    Key key;
};
struct PauseChanged {
    bool paused;
};
struct FocusChanged {
    bool focused;
};
struct QuitRequested {};

}  // namespace input

using InputEvent = std::variant<input::PointerMoved, input::PointerChanged, input::WheelTurned, input::TextTyped,
                                input::KeyPressed, input::PauseChanged, input::FocusChanged, input::QuitRequested>;

}  // namespace gabblo
