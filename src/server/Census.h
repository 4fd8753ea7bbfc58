#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "net/transport/Listener.h"
#include "server/Candidates.h"
#include "server/ConnectionRules.h"
#include "server/TrustedProxies.h"
#include "server/rooms/Presence.h"

namespace gabblo {

/// Who holds the server's connections, by address, and the shares that keep one address from crowding out the rest.
/// A connection takes a place only once its head asks for a WebSocket. When every place is taken, a newcomer takes the
/// place of a connection of an address that holds at least two more than the newcomer's: an idle one before one in a
/// lobby or a search, and one in a match only when no other can go; the oldest first. For the loop's thread, on which
/// the rooms are served too.
class Census : public std::enable_shared_from_this<Census> {
public:
    /// One connection's place, given back when it is destroyed.
    class Place : public Guest {
    public:
        Place(std::shared_ptr<Census> census, std::string peer, bool isProxied);
        ~Place() override;

        bool OnHead(std::string_view forwardedFor, bool isWebSocket) override;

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
        std::string share;
        const std::uint64_t serial;
        const bool isProxied;
        bool isWaiting = true;  ///< for its head; it holds no place until then
        bool isCounted = false;
        Presence presence = Presence::Idle;
    };

    /// Per-address shares are off for a server whose every client is on this machine.
    Census(const ConnectionRules& rules, TrustedProxies proxies, bool sharesPerAddress = true);

    /// For `Listener::Options::onConnect`: a new place, or null when there is none for `peer`.
    std::shared_ptr<Place> Enter(const std::string& peer);

private:
    /// An address's places, by what they are doing, the oldest first.
    struct Holding {
        int count = 0;
        std::array<std::map<std::uint64_t, Place*>, 3> byPresence;
    };

    /// Counts the place under its share, if that is below its limit and the table has room or can be made to.
    bool Seat(Place& place);
    int From(const std::string& address) const;
    /// Makes a place for a client that holds `mine` connections, if one can be taken from an address that holds more.
    bool MakeRoomFor(int mine);
    void Count(Place& place);
    void Uncount(Place& place);
    void EndWait(Place& place);
    void Report(std::uint64_t serial, Presence presence);
    /// Files the address's oldest place of each kind under what it holds.
    void Rank(const std::string& address);

    const int maxConnections;
    const int maxPerAddress;
    const TrustedProxies proxies;
    int total = 0;
    int waiting = 0;                           ///< connections whose heads have yet to be read
    std::map<std::string, int> waitingByPeer;  ///< of those, the ones not behind a proxy, by share
    std::uint64_t nextSerial = 0;
    std::map<std::string, Holding> byAddress;
    std::unordered_map<std::uint64_t, Place*> counted;  ///< by serial
    Candidates<std::pair<std::string, Presence>> candidates;
};

}  // namespace gabblo
