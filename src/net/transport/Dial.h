#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Action.h"
#include "net/Url.h"
#include "net/transport/EventLoop.h"
#include "net/transport/Link.h"

namespace gabblo {

struct DialOptions {
    Url url;                                    ///< its path is the whole request target
    std::vector<std::string> addresses;         ///< of its host, tried in order
    std::filesystem::path trustedCertificates;  ///< empty for the system's
    std::size_t maxFrameBytes;
    std::string localAddress;  ///< empty lets the system choose; otherwise only the first of `addresses` is tried
    std::vector<std::pair<std::string, std::string>> headers;  ///< added to the opening request
};

/// Gets the open link, or null and the reason.
using DialDone = std::function<void(std::shared_ptr<Link>, const std::string& error)>;

/// Opens a WebSocket; over https the certificate and the host name are verified. Call it on the loop's thread.
/// It has no time limit of its own: the returned action, also for that thread, makes it fail at once.
Action Dial(EventLoop& loop, DialOptions options, DialDone onDone);

}  // namespace gabblo
