#pragma once

#include <map>
#include <memory>
#include <vector>

#include "base/Json.h"
#include "net/SocketClient.h"
#include "protocol/RoomCommand.h"

namespace gabblo {

class FakeNetwork;

/// One socket of a `FakeNetwork`, as a test sees it: what the client sent, and ways to interfere.
/// Whatever is done to it reaches the client during a later `Advance`.
class FakeConnection : public std::enable_shared_from_this<FakeConnection> {
public:
    struct Request {
        RoomCommand command;
        Json data;
        std::optional<std::vector<std::uint8_t>> attachment;
    };

    FakeConnection(FakeNetwork& network, std::uint64_t id, SocketClient::Options options);

    const std::string& Url() const { return options.url; }
    bool IsOpen() const { return state == State::Open; }

    /// Everything emitted while connected, in order.
    const std::vector<Request>& Requests() const { return requests; }
    int Count(RoomCommand command) const;

    /// Sends the client a push that the rooms know nothing of.
    void Push(RoomCommand command, Json data);
    void PushRaw(Json envelope);

    /// Acknowledges `Requests()[index]` with anything at all, even a second time.
    void Ack(std::size_t index, Json acknowledgement);

    /// Answers the next `count` requests of `command` with `RateLimited`, as a server does when others at the same
    /// address have asked too much. The rooms never see them.
    void HoldBack(RoomCommand command, int count) { heldBack[command] = count; }

    /// Breaks the link; both ends notice.
    void Cut();
    /// The client's socket reports an error and ends.
    void Fail(std::string message);
    /// Loses everything in both directions from now on; neither end notices.
    void Silence() { silent = true; }

private:
    friend class FakeNetwork;
    class Client;
    enum class State { Idle, Connecting, Open, Ended };

    std::unique_ptr<SocketClient> CreateClient();
    void Open(SocketClient::Handlers clientHandlers);
    void Emit(const Json& envelope, std::optional<std::vector<std::uint8_t>> attachment, SocketClient::Ack onAck);
    void Close();
    void End(std::function<void(const SocketClient::Handlers&)> report, double delay);
    void ToClient(Action action);
    void ToServer(Action action);

    FakeNetwork& network;
    const std::uint64_t id;
    const SocketClient::Options options;
    State state = State::Idle;
    bool silent = false;
    bool reachesServer = true;
    SocketClient::Handlers handlers;
    std::vector<Request> requests;
    std::vector<SocketClient::Ack> acks;
    std::map<RoomCommand, int> heldBack;
};

}  // namespace gabblo
