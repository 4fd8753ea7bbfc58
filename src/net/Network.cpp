/*
 * Keeps the pointer to the current network, and adapts the callback requests to Polled.
 */
#include "net/Network.h"

#include <atomic>
#include <stdexcept>

namespace gabblo {
namespace {

std::atomic<Network*> current;

}  // namespace

Network& Network::Current() {
    Network* network = current;
    if (!network) throw std::logic_error("No network is installed.");
    return *network;
}

// Remembers the network it replaces, so nested installations must end in reverse order.
Network::Installation::Installation(Network& network) : previous(current.exchange(&network)) {}

Network::Installation::~Installation() {
    current = previous;
}

Polled<WebResponse> Network::Get(WebRequest request) {
    // Capturing by reference is enough here, because Polled calls the lambda inside its
    // constructor.
    return Polled<WebResponse>([&](auto onDone) { return Get(std::move(request), std::move(onDone)); });
}

Polled<DnsAnswer> Network::Resolve(std::string host) {
    return Polled<DnsAnswer>([&](auto onDone) { return Resolve(std::move(host), std::move(onDone)); });
}

}  // namespace gabblo
