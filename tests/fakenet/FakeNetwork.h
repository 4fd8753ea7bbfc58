#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "fakenet/FakeConnection.h"
#include "fakenet/Timeline.h"
#include "net/Network.h"
#include "server/rooms/RoomService.h"

namespace gabblo {

/// The network in memory, with the real server's endpoints and rooms behind every address. It is the current network
/// while it lives.
///
/// Nothing happens but in `Advance`, which runs callbacks on the calling thread. Rooms draw from that thread's
/// `Random`, so a run repeats from a seed. One thread only.
///
///     FakeNetwork network;
///     network.remoteConfig = R"({"can_use_ads": false})";
///     network.Advance(1.0 / 60);  // once a frame
class FakeNetwork : public Network, private RoomHost {
public:
    enum class Connects { Succeed, Fail, Hang };

    /// Any http address would do.
    static inline const std::string serverUrl = "http://127.0.0.1:4000";

    void Advance(double seconds) { timeline.Advance(seconds); }
    double Now() override { return timeline.Now(); }

    // The script. Change any of it at any time.

    double latency = 0.01;  ///< seconds, one way
    /// While `NotReachable`, requests, look-ups and new connections fail.
    Reachability reachability = Reachability::ViaLocalNetwork;
    /// While false, requests and new connections fail though the device is online.
    bool serverUp = true;
    std::string remoteConfig = "{}";
    /// Answers in place of the server's, for addresses that contain the key. Status 0 is a failure to connect.
    std::map<std::string, WebResponse> responses;
    /// Requests to addresses that contain one of these time out, and look-ups of these hosts never end.
    std::set<std::string> hanging;
    /// Other hosts have one ordinary address.
    std::map<std::string, DnsAnswer> hosts;
    Connects connects = Connects::Succeed;
    /// While false, room requests are only recorded: the test plays the server through `FakeConnection`.
    bool roomsAnswer = true;
    /// Read when the first room request arrives.
    RoomRules rules;

    /// Takes the device off the network, cutting its connections, or puts it back.
    void SetOffline(bool offline);

    // What happened.

    const std::vector<WebRequest>& WebRequests() const { return webRequests; }
    /// How many web requests went to an address that contains `part`.
    int CountRequests(std::string_view part) const;
    /// Every socket made through `CreateSocket`, in order; those of `RoomPlayer`s are not among them.
    const std::vector<FakeConnection*>& Connections() const { return gameConnections; }
    FakeConnection& LastConnection() const { return *gameConnections.at(gameConnections.size() - 1); }

    /// The shipped sounds, loaded on first use.
    static const RoomContent& Content();
    RoomService& Rooms();

    using Network::Get;
    using Network::Resolve;
    Reachability GetReachability() override { return reachability; }
    Subscription Get(WebRequest request, std::function<void(WebResponse)> onDone) override;
    Subscription Resolve(std::string host, std::function<void(DnsAnswer)> onDone) override;
    Subscription StartTimer(std::chrono::duration<double> delay, Action onExpiry) override;
    std::unique_ptr<SocketClient> CreateSocket(SocketClient::Options options) override;

private:
    friend class FakeConnection;
    friend class RoomPlayer;

    void Push(ConnectionId connection, const Json& envelope) override;
    void Drop(ConnectionId connection) override;
    bool Score(const std::string& address, const AudioClip& sample, std::vector<std::uint8_t> clip,
               std::function<void(std::optional<TakeScore>)> onScored) override;

    bool IsServerReachable() const { return serverUp && reachability != Reachability::NotReachable; }
    WebResponse Answer(const std::string& url) const;
    std::pair<FakeConnection*, std::unique_ptr<SocketClient>> AddConnection(SocketClient::Options options);
    void Forget(ConnectionId connection);
    void TickRooms();

    // Connections go first, so that a client which dies with a scheduled action finds its connection gone.
    Timeline timeline;
    std::vector<WebRequest> webRequests;
    std::unique_ptr<RoomService> rooms;
    std::vector<FakeConnection*> gameConnections;
    std::vector<std::shared_ptr<FakeConnection>> connections;  ///< by id
    Installation installation{*this};
};

}  // namespace gabblo
