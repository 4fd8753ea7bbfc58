#pragma once

#include "core/save/LogicAPI.h"

namespace gabblo {

/// Whether the first run is behind the player.
struct FtueState {
    static bool IsDone() { return LogicAPI::IsFtueDone(); }
    static void MarkDone() { LogicAPI::MarkFtueDone(); }
};

}  // namespace gabblo
