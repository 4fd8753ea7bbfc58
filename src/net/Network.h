#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Action.h"
#include "base/Event.h"
#include "net/Polled.h"
#include "net/SocketClient.h"

namespace gabblo {

enum class Reachability { NotReachable, ViaCarrier, ViaLocalNetwork };

/// A GET request over http or https.
struct WebRequest {
    std::string url;
    std::chrono::duration<double> timeout = std::chrono::seconds(10);  ///< for the whole exchange
    std::vector<std::pair<std::string, std::string>> headers;
    /// A longer answer is a failure: nothing the game fetches comes near it, so it can only be junk.
    std::size_t maxBodyBytes = 1 << 20;
};

struct WebResponse {
    int status = 0;  ///< 0 when no answer came
    std::string body;
    std::string error;  ///< why no answer came, in words

    bool Succeeded() const { return status > 0 && status < 400; }
};

/// A host's addresses as numeric text, or none when the look-up failed.
using DnsAnswer = std::optional<std::vector<std::string>>;

/// Everything the game asks of the network. Callable from any thread, and no call blocks.
///
/// A callback runs at most once, on a worker thread, never inside the call that asked for it. Dropping the returned
/// subscription cancels the operation (`Detach` lets it run on), but does not wait for a callback that has already
/// begun: a callback must own what it touches.
class Network {
public:
    /// The installed network. Raises `std::logic_error` when there is none.
    static Network& Current();

    /// Makes a network the current one while it lives. Create it before, and destroy it after, all that use it.
    class Installation {
    public:
        explicit Installation(Network& network);
        Installation(const Installation&) = delete;
        ~Installation();

    private:
        Network* previous;
    };

    virtual ~Network() = default;

    /// The device's own verdict; nothing is sent to find out.
    virtual Reachability GetReachability() = 0;

    virtual Subscription Get(WebRequest request, std::function<void(WebResponse)> onDone) = 0;
    virtual Subscription Resolve(std::string host, std::function<void(DnsAnswer)> onDone) = 0;
    virtual Subscription StartTimer(std::chrono::duration<double> delay, Action onExpiry) = 0;

    /// A client that is not connected yet; it may outlive the network. Raises `std::invalid_argument` for an address
    /// that `Url::Parse` refuses.
    virtual std::unique_ptr<SocketClient> CreateSocket(SocketClient::Options options) = 0;

    /// For routines that look once a frame instead of being called back.
    Polled<WebResponse> Get(WebRequest request);
    Polled<DnsAnswer> Resolve(std::string host);
};

}  // namespace gabblo
