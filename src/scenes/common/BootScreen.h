#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace gabblo {

struct BootScreen {
    Image& bar;
    Label& status;
};

/// What shows while the game starts, and the sound channels and toasts that live on from there.
BootScreen BuildBootScreen(Object& root);

}  // namespace gabblo
