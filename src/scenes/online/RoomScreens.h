#pragma once

namespace gabblo {

/// The templates of a room's lobby and of the view in which its seats are filled.
void RegisterRoomScreens();

}  // namespace gabblo
