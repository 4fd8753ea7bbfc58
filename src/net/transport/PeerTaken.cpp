#include "net/transport/PeerTaken.h"

// The kernel's own header, which has the counter that the C library's lacks; Boost's sources include the other.
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace gabblo {

std::uint64_t PeerTaken(int descriptor) {
    tcp_info info{};
    socklen_t size = sizeof info;
    return getsockopt(descriptor, IPPROTO_TCP, TCP_INFO, &info, &size) == 0 ? info.tcpi_bytes_acked : 0;
}

}  // namespace gabblo
