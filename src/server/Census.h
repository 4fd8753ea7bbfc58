#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/transport/Listener.h"
#include "server/ConnectionRules.h"
#include "server/TrustedProxies.h"

namespace gabblo {

/// Who holds the server's connections, by address, and the shares that keep one address from crowding out the rest.
/// When every place is taken, a newcomer below its share takes a place of the address that holds most, if that holds at
/// least two more: its oldest connection that has joined nothing, else its oldest. For the loop's thread.
class Census : public std::enable_shared_from_this<Census> {
public:
    /// One connection's place, given back when it is destroyed.
    class Place : public Guest {
    public:
        Place(std::shared_ptr<Census> census, std::string peer, bool isProxied);
        ~Place() override;

        bool OnHead(std::string_view forwardedFor) override;

        /// Whom the connection counts against, by `TrustedProxies::ShareOf`: once its head has been read, the client
        /// behind a trusted proxy.
        const std::string& Address() const { return share; }

        /// Whether it is in no room, search or match. Until it is set, the connection counts as having joined nothing.
        std::function<bool()> isIdle;

    private:
        friend class Census;

        const std::shared_ptr<Census> census;
        const std::string peer;
        std::string share;
        const std::uint64_t serial;
        bool isWaiting;  ///< for its head to name the client behind the proxy; it holds no place until then
        bool isCounted = false;
    };

    /// Per-address shares are off for a server whose every client is on this machine.
    Census(const ConnectionRules& rules, TrustedProxies proxies, bool sharesPerAddress = true);

    /// For `Listener::Options::onConnect`: a new place, or null when there is none for `peer`.
    std::shared_ptr<Place> Enter(const std::string& peer);

private:
    /// Counts the place under its share, if that is below its limit and the table has room or can be made to.
    bool Seat(Place& place);
    int From(const std::string& address) const;
    /// Makes a place for a client that holds `mine` connections, if one can be taken from an address that holds more.
    bool MakeRoomFor(int mine);
    void Count(Place& place);
    void Uncount(Place& place);

    const int maxConnections;
    const int maxPerAddress;
    const TrustedProxies proxies;
    int total = 0;
    int waiting = 0;  ///< proxied connections whose heads have yet to be read
    std::uint64_t nextSerial = 0;
    std::map<std::string, std::vector<Place*>> byAddress;  ///< the oldest first
};

}  // namespace gabblo
