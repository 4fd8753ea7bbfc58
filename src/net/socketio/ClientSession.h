/*
 * Declares the session that does a socket's work on the event loop. Callers hold the nested Client
 * instead, which posts to the loop, so after construction only `abandoned` is shared between
 * threads and the other fields need no lock.
 */
#pragma once

#include <atomic>
#include <filesystem>
#include <map>

#include "net/SocketClient.h"
#include "net/Url.h"
#include "net/socketio/Session.h"
#include "net/transport/HostResolver.h"

namespace gabblo {

/// The loop's side of a `SocketClient`.
class ClientSession : public Session {
public:
    struct Options {
        Url url;
        double connectSeconds;
        std::filesystem::path trustedCertificates;
        HostResolver resolver;
        std::string localAddress;
        std::vector<std::pair<std::string, std::string>> headers;
    };

    /// A client that runs a new session on `loop`.
    static std::unique_ptr<SocketClient> CreateClient(std::shared_ptr<EventLoop> loop, Options options);

    ClientSession(EventLoop& loop, Options options) : Session(loop), options(std::move(options)) {}

private:
    class Client;
    // Moves from left to right, and may jump to Ended from any state. Dialling includes the
    // look-up, Greeting waits for the server's handshake, and Joining for its answer to our
    // Connect.
    enum class State { Dialling, Greeting, Joining, Connected, Ended };

    void Open(SocketClient::Handlers wanted);
    void OnResolved(DnsAnswer addresses);
    void OnDialled(std::shared_ptr<Link> link, const std::string& error);
    void Emit(Json data, SocketClient::Ack onAck);
    void Close();

    void OnPacket(Packet packet) override;
    void OnOpen(const Json& handshake);
    void OnMessage(const Packet& packet);
    void End(Link::End end, const std::string& reason) override;
    void ExpectHeartbeat();
    template <class Handler, class... Args>
    void Notify(const Handler& handler, const Args&... args);

    const Options options;
    std::atomic<bool> abandoned;  ///< set by the client's thread
    State state = State::Dialling;
    SocketClient::Handlers handlers;
    // Resetting it cancels a look-up that is still under way.
    Subscription lookUp;
    // Empty unless a dial is under way.
    Action cancelDial;
    double heartbeatSeconds = 0;
    std::uint64_t nextAckId = 0;
    // Acknowledgements still awaited, by the number sent with their event.
    std::map<std::uint64_t, SocketClient::Ack> acks;
};

}  // namespace gabblo
