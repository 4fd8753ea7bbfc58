#pragma once

#include "online/lobby/OnlineConfigView.h"

namespace gabblo {

inline constexpr float configPanelHeight = 480;

/// A room's settings in a well of that height, and at least 680 wide.
OnlineConfigView& BuildConfigPanel(Object& parent, RectTransform place);

}  // namespace gabblo
