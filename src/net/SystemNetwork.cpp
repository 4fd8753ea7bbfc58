/*
 * Joins the web client, the resolver and the event loop into one Network. Web requests go to the
 * first, look-ups to the second, and timers and sockets to the loop. Sockets share ownership of
 * that loop, so it can outlive this object, though stopped.
 */
#include "net/SystemNetwork.h"

#include <stdexcept>

#include <ifaddrs.h>
#include <net/if.h>

#include "net/socketio/ClientSession.h"
#include "net/transport/WebClient.h"

namespace gabblo {
namespace {

bool HasOutsideInterface() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return true;  // not knowing, let the probes decide
    // Frees the whole list on every return below; the entries are not freed one by one.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);

    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface may come without an address, so the pointer is checked before its family is
        // read.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        // The mask keeps three flags, and the comparison wants the first two set and the loopback
        // one clear.
        const bool isLive = (entry->ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
        if (isLive && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
}

}  // namespace

struct SystemNetwork::Workers {
    // The resolver is built from the loop, so the loop has to be declared before it.
    explicit Workers(const Options& options) : web(options.trustedCertificates), resolver(loop, options.fixedHosts) {}

    WebClient web;
    std::shared_ptr<EventLoop> loop = std::make_shared<EventLoop>();
    HostResolver resolver;
};

SystemNetwork::SystemNetwork(Options options)
    : options(std::move(options)), workers(std::make_unique<Workers>(this->options)) {}

SystemNetwork::~SystemNetwork() {
    workers->loop->Stop(std::chrono::milliseconds(250));
}

Reachability SystemNetwork::GetReachability() {
    const std::optional<Url> server = Url::Parse(options.serverUrl);
    // A server on this machine needs no outside interface, so it counts as reachable even with
    // every cable out.
    const bool reachable = (server && server->IsLoopback()) || HasOutsideInterface();
    return reachable ? Reachability::ViaLocalNetwork : Reachability::NotReachable;
}

Subscription SystemNetwork::Get(WebRequest request, std::function<void(WebResponse)> onDone) {
    return workers->web.Get(std::move(request), std::move(onDone));
}

Subscription SystemNetwork::Resolve(std::string host, std::function<void(DnsAnswer)> onDone) {
    return workers->resolver.Resolve(host, std::move(onDone));
}

Subscription SystemNetwork::StartTimer(std::chrono::duration<double> delay, Action onExpiry) {
    return workers->loop->After(delay, std::move(onExpiry));
}

std::unique_ptr<SocketClient> SystemNetwork::CreateSocket(SocketClient::Options socket) {
    const std::optional<Url> url = Url::Parse(socket.url);
    if (!url) throw std::invalid_argument("Not an http or https address: " + socket.url);
    return ClientSession::CreateClient(
        workers->loop, {*url, socket.connectTimeout.count(), options.trustedCertificates, workers->resolver,
                        socket.localAddress, std::move(socket.headers)});
}

}  // namespace gabblo
