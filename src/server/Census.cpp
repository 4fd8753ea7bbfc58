#include "server/Census.h"

namespace gabblo {

Census::Place::Place(std::shared_ptr<Census> census, std::string peer, bool isProxied)
    : census(std::move(census)),
      peer(std::move(peer)),
      share(TrustedProxies::ShareOf(this->peer).value_or(this->peer)),
      serial(this->census->nextSerial++),
      isProxied(isProxied) {
    ++this->census->waiting;
    if (!isProxied) ++this->census->waitingByPeer[share];
}

Census::Place::~Place() {
    if (isWaiting) census->EndWait(*this);
    census->Uncount(*this);
}

bool Census::Place::OnHead(std::string_view forwardedFor, bool isWebSocket) {
    if (!isWaiting) return true;
    census->EndWait(*this);
    if (isProxied) {
        const std::string client = census->proxies.ClientOf(peer, forwardedFor);
        share = TrustedProxies::ShareOf(client).value_or(client);
    }
    // A probe or a fetch of the configuration is answered and gone: it costs nobody a place.
    return !isWebSocket || census->Seat(*this);
}

std::function<void(Presence)> Census::Place::Reporter() const {
    return [weak = std::weak_ptr(census), serial = serial](Presence presence) {
        if (const auto census = weak.lock()) census->Report(serial, presence);
    };
}

Census::Census(const ConnectionRules& rules, TrustedProxies proxies, bool sharesPerAddress)
    : maxConnections(rules.maxConnections),
      maxPerAddress(sharesPerAddress ? rules.maxConnectionsPerAddress : rules.maxConnections),
      proxies(std::move(proxies)) {}

std::shared_ptr<Census::Place> Census::Enter(const std::string& peer) {
    const std::string address = TrustedProxies::Canonical(peer).value_or(peer);
    // What a connection asks for, and whom a proxy serves, are known only from its head, so it takes a place, or
    // another's, only then. The wait is short, and as many may wait as the table has places, as many from one address
    // as it may hold.
    if (waiting >= maxConnections) return nullptr;
    const bool isProxied = proxies.Contains(address);
    if (!isProxied) {
        const auto peers = waitingByPeer.find(TrustedProxies::ShareOf(address).value_or(address));
        if (peers != waitingByPeer.end() && peers->second >= maxPerAddress) return nullptr;
    }
    return std::make_shared<Place>(shared_from_this(), address, isProxied);
}

bool Census::Seat(Place& place) {
    const int mine = From(place.share);
    if (mine >= maxPerAddress) return false;
    if (total >= maxConnections && !MakeRoomFor(mine)) return false;
    Count(place);
    return true;
}

int Census::From(const std::string& address) const {
    const auto found = byAddress.find(address);
    return found == byAddress.end() ? 0 : found->second.count;
}

bool Census::MakeRoomFor(int mine) {
    // Taking from an address that would then hold fewer than the newcomer only moves the crowding about.
    const std::optional<std::pair<std::string, Presence>> first = candidates.First(mine + 2);
    if (!first) return false;
    Place& evicted = *byAddress.at(first->first).byPresence[static_cast<int>(first->second)].begin()->second;
    Uncount(evicted);
    evicted.close();
    return true;
}

void Census::Count(Place& place) {
    place.isCounted = true;
    ++total;
    Holding& holding = byAddress[place.share];
    ++holding.count;
    holding.byPresence[static_cast<int>(place.presence)].emplace(place.serial, &place);
    counted.emplace(place.serial, &place);
    Rank(place.share);
}

void Census::Uncount(Place& place) {
    if (!std::exchange(place.isCounted, false)) return;
    --total;
    counted.erase(place.serial);
    Holding& holding = byAddress.at(place.share);
    --holding.count;
    holding.byPresence[static_cast<int>(place.presence)].erase(place.serial);
    Rank(place.share);
    if (holding.count == 0) byAddress.erase(place.share);
}

void Census::EndWait(Place& place) {
    place.isWaiting = false;
    --waiting;
    if (place.isProxied) return;
    const auto peers = waitingByPeer.find(place.share);
    if (--peers->second == 0) waitingByPeer.erase(peers);
}

void Census::Report(std::uint64_t serial, Presence presence) {
    const auto found = counted.find(serial);
    if (found == counted.end() || found->second->presence == presence) return;
    Place& place = *found->second;
    Holding& holding = byAddress.at(place.share);
    holding.byPresence[static_cast<int>(place.presence)].erase(serial);
    place.presence = presence;
    holding.byPresence[static_cast<int>(presence)].emplace(serial, &place);
    Rank(place.share);
}

void Census::Rank(const std::string& address) {
    const Holding& holding = byAddress.at(address);
    for (int rank = 0; rank < std::ssize(holding.byPresence); ++rank) {
        const std::pair key{address, static_cast<Presence>(rank)};
        const std::map<std::uint64_t, Place*>& places = holding.byPresence[rank];
        if (places.empty()) {
            candidates.Remove(key);
        } else {
            candidates.Put(key, rank, holding.count, places.begin()->first);
        }
    }
}

}  // namespace gabblo
