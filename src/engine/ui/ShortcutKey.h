#pragma once

#include "engine/platform/InputEvent.h"
#include "engine/scene/Component.h"

namespace gabblo {

/// Lets a key do what a tap on this object does, while a tap could reach it. Of several for one key, the one drawn on
/// top answers, so Escape closes the top popup and never one that another covers; but one that lies deeper inside
/// what the top one closes (its parent) answers first, so Escape closes the innermost thing that is open.
class ShortcutKey : public Component {
public:
    Key key = Key::Escape;
};

}  // namespace gabblo
