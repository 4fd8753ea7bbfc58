#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/Network.h"
#include "net/transport/EventLoop.h"

namespace gabblo {

/// Looks names up. The system's look-up cannot be interrupted, so each runs on a thread that nobody waits for.
class HostResolver {
public:
    using FixedHosts = std::map<std::string, std::vector<std::string>>;

    HostResolver(const std::shared_ptr<EventLoop>& loop, FixedHosts fixedHosts)
        : loop(loop), fixedHosts(std::move(fixedHosts)) {}

    /// From any thread. `onDone` runs on the loop's.
    Subscription Resolve(const std::string& host, std::function<void(DnsAnswer)> onDone) const;

private:
    std::weak_ptr<EventLoop> loop;
    FixedHosts fixedHosts;
};

}  // namespace gabblo
