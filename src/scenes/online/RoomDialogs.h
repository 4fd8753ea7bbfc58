#pragma once

namespace gabblo {

/// The templates of the way into a room: the choice, the two forms, and their notice.
void RegisterRoomDialogs();

}  // namespace gabblo
