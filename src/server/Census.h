#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "base/Event.h"
#include "net/transport/Listener.h"
#include "server/AddressBuckets.h"
#include "server/Candidates.h"
#include "server/ConnectionRules.h"
#include "server/TrustedProxies.h"
#include "server/rooms/Presence.h"

namespace gabblo {

/// Who holds the server's connections, by address, and the shares that keep one address from crowding out the rest.
/// A connection first waits for its head, in a budget of its own, and takes a place only once its head asks for a
/// WebSocket and its address's dials let it. When the heads' budget or every place is taken, a newcomer takes the
/// place of a connection of an address that holds at least two more of them than the newcomer's: for a place, an idle
/// one before one in a lobby or a search, and one in a match only when no other can go; the oldest first. For the
/// loop's thread, on which the rooms are served too.
class Census : public std::enable_shared_from_this<Census> {
public:
    /// One connection's place, given back when it is destroyed.
    class Place : public Guest {
    public:
        Place(std::shared_ptr<Census> census, std::string peer, bool isProxied);
        ~Place() override;

        Turn OnHead(std::string_view forwardedFor, bool isWebSocket) override;

        /// Whom the connection counts against, by `TrustedProxies::ShareOf`: once its head has been read, the client
        /// behind a trusted proxy.
        const std::string& Address() const { return share; }

        /// Tells the census what the connection is doing in the rooms. It starts idle. The answer may outlive the
        /// place, and then does nothing; it is for the loop's thread.
        std::function<void(Presence)> Reporter() const;

    private:
        friend class Census;

        const std::shared_ptr<Census> census;
        const std::string peer;
        const std::string door;  ///< the peer's share, which its waiting head counts against
        std::string share;
        const std::uint64_t serial;
        const bool isProxied;
        bool isWaiting = true;  ///< for its head or its turn; it holds no place until then
        bool isWebSocket = false;
        bool isQueued = false;   ///< for its turn
        bool isLeaving = false;  ///< closed to make way
        bool isCounted = false;
        Presence presence = Presence::Idle;
    };

    /// Seconds on one steady clock, and a call after some of them, on the census's thread, until the answer is gone.
    struct Clock {
        std::function<double()> now;
        std::function<Subscription(double seconds, Action)> after;
    };

    /// Per-address shares are off for a server whose every client is on this machine.
    Census(const ConnectionRules& rules, TrustedProxies proxies, Clock clock, bool sharesPerAddress = true);

    /// For `Listener::Options::onConnect`: a new place, or null when there is none for `peer`.
    std::shared_ptr<Place> Enter(const std::string& peer);
    /// For `Listener::Options::waitForRoom`: whether every file that the connections may hold is held, so that none
    /// can enter, whoever it is, until one has gone; `then` is called once one has.
    bool WaitForRoom(Action then);

    /// How many files the connections may hold at once, at most.
    static int Files(const ConnectionRules& rules);

private:
    /// An address's places, by what they are doing, the oldest first.
    struct Holding {
        int count = 0;
        std::array<std::map<std::uint64_t, Place*>, 3> byPresence;
    };
    /// Heads that wait for their address's turn, the oldest first, and the call that serves the next.
    struct Queue {
        std::map<std::uint64_t, Place*> places;
        Subscription next;
    };
    using QueueKey = std::pair<std::string, bool>;  ///< the share, and whether they ask for WebSockets

    Guest::Turn TakeTurn(Place& place);
    /// Serves the oldest of the queue's heads while their address has tokens, and calls again once it has more.
    void ServeQueue(const QueueKey& key);
    bool Serve(Place& place);
    /// Counts the place under its share, if that is below its limit and the table has room or can be made to.
    bool Seat(Place& place);
    int From(const std::string& address) const;
    /// Makes a place for a client that holds `mine` connections, if one can be taken from an address that holds more.
    bool MakeRoomFor(int mine);
    /// Likewise among the waiting heads.
    bool MakeWayFor(int mine);
    void Evict(Place& place);
    void Count(Place& place);
    void Uncount(Place& place);
    void Wait(Place& place);
    void EndWait(Place& place);
    void Report(std::uint64_t serial, Presence presence);
    /// Files the address's oldest place of each kind under what it holds.
    void Rank(const std::string& address);
    AddressBuckets& BucketFor(bool isWebSocket) { return isWebSocket ? dials : gets; }
    bool IsFull() const { return waiting + leaving >= maxHeads + maxLeaving; }
    /// Tells whoever waits for room, once there is.
    void Vacate();

    const int maxConnections;
    const int maxPerAddress;
    const int maxHeads;
    const int maxHeadsPerAddress;
    const int maxLeaving;
    const TrustedProxies proxies;
    const Clock clock;
    int total = 0;
    int waiting = 0;  ///< connections not yet served
    int leaving = 0;  ///< closed to make way, and not yet gone
    Action onRoom;
    std::uint64_t nextSerial = 0;
    std::map<std::string, Holding> byAddress;
    std::unordered_map<std::uint64_t, Place*> counted;  ///< by serial
    Candidates<std::pair<std::string, Presence>> candidates;
    std::map<std::string, std::map<std::uint64_t, Place*>> headsByDoor;  ///< the waiting, the oldest first
    Candidates<std::string> heads;
    AddressBuckets dials;
    AddressBuckets gets;
    std::map<QueueKey, Queue> queues;  ///< only those with heads in them
};

}  // namespace gabblo
