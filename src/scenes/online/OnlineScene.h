#pragma once

namespace gabblo {

/// The scene of the online match, and the room screens that lead to it.
void RegisterOnline();

}  // namespace gabblo
