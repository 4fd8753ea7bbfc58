#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "net/Network.h"

namespace gabblo {

/// Runs web requests side by side on a thread of its own. Destroying it abandons them at once.
class WebClient {
public:
    /// An empty path trusts the system's certificates.
    explicit WebClient(std::filesystem::path trustedCertificates);
    ~WebClient();

    /// From any thread.
    Subscription Get(WebRequest request, std::function<void(WebResponse)> onDone);

private:
    class Transfer;

    void Run(std::stop_token stop);

    const std::filesystem::path trustedCertificates;
    const std::shared_ptr<void> multi;  ///< libcurl's
    std::mutex mutex;
    std::vector<std::unique_ptr<Transfer>> waiting;  ///< under `mutex`
    std::jthread thread;
};

}  // namespace gabblo
