#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "net/Network.h"

namespace gabblo {

/// The machine's real network. Web requests to loopback never go through a proxy.
class SystemNetwork : public Network {
public:
    struct Options {
        /// The game's server. While it is on loopback the network counts as reachable.
        std::string serverUrl;
        /// Names that `Resolve` answers without asking anyone.
        std::map<std::string, std::vector<std::string>> fixedHosts;
        /// Certificates to trust in place of the system's, as a PEM file.
        std::filesystem::path trustedCertificates;
    };

    explicit SystemNetwork(Options options);

    /// Abandons what is under way, giving closed sockets a quarter of a second to send their last messages. No
    /// callback runs afterwards.
    ~SystemNetwork() override;

    using Network::Get;
    using Network::Resolve;
    Reachability GetReachability() override;
    Subscription Get(WebRequest request, std::function<void(WebResponse)> onDone) override;
    Subscription Resolve(std::string host, std::function<void(DnsAnswer)> onDone) override;
    Subscription StartTimer(std::chrono::duration<double> delay, Action onExpiry) override;
    std::unique_ptr<SocketClient> CreateSocket(SocketClient::Options options) override;

private:
    struct Workers;

    const Options options;
    const std::unique_ptr<Workers> workers;
};

}  // namespace gabblo
