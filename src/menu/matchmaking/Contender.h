#pragma once

#include <string>

#include "engine/ui/Sprite.h"

namespace gabblo {

/// What a card or a seat shows of somebody.
struct Contender {
    std::string name;
    Sprite avatar;  ///< none keeps the picture that is there
};

}  // namespace gabblo
