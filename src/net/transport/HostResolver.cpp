#include "net/transport/HostResolver.h"

#include <array>
#include <thread>

#include <netdb.h>

namespace gabblo {
namespace {

DnsAnswer LookUp(const std::string& host, int flags) {
    const addrinfo hints{.ai_flags = flags, .ai_socktype = SOCK_STREAM};
    addrinfo* first = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &first) != 0) return std::nullopt;
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(first, freeaddrinfo);

    std::vector<std::string> addresses;
    for (const addrinfo* entry = first; entry; entry = entry->ai_next) {
        std::array<char, NI_MAXHOST> text;
        if (getnameinfo(entry->ai_addr, entry->ai_addrlen, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST) == 0) {
            addresses.emplace_back(text.data());
        }
    }
    return addresses;
}

}  // namespace

Subscription HostResolver::Resolve(const std::string& host, std::function<void(DnsAnswer)> onDone) const {
    const auto wanted = std::make_shared<std::atomic<bool>>(true);
    auto deliver = [weak = loop, wanted, onDone = std::move(onDone)](DnsAnswer answer) mutable {
        const std::shared_ptr<EventLoop> target = weak.lock();
        if (!target) return;
        target->Post([&loop = *target, wanted, onDone = std::move(onDone), answer = std::move(answer)] {
            if (*wanted && !loop.IsStopping()) onDone(answer);
        });
    };

    if (DnsAnswer known = fixedHosts.contains(host) ? fixedHosts.at(host) : LookUp(host, AI_NUMERICHOST)) {
        deliver(std::move(known));
    } else {
        std::thread([host, deliver = std::move(deliver)]() mutable { deliver(LookUp(host, 0)); }).detach();
    }
    return Subscription(wanted);
}

}  // namespace gabblo
