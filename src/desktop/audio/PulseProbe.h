#pragma once

namespace gabblo {

/// Whether a PulseAudio server answers and has no default output or input at all. SDL 2.26 crashes when it is started
/// on such a server. Waits about a second at most.
bool PulseServerIsBare();

}  // namespace gabblo
