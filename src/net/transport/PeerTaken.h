#pragma once

#include <cstdint>

namespace gabblo {

/// Bytes of a connected TCP socket's output that its peer has acknowledged, ever: they have reached its side, and it
/// has room for more only as it reads. Zero when the kernel cannot say. For any thread.
std::uint64_t PeerTaken(int descriptor);

}  // namespace gabblo
