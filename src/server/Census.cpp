#include "server/Census.h"

#include <algorithm>

namespace gabblo {

Census::Place::Place(std::shared_ptr<Census> census, std::string peer, bool isProxied)
    : census(std::move(census)),
      peer(std::move(peer)),
      share(TrustedProxies::ShareOf(this->peer).value_or(this->peer)),
      serial(this->census->nextSerial++),
      isWaiting(isProxied) {}

Census::Place::~Place() {
    if (isWaiting) --census->waiting;
    census->Uncount(*this);
}

bool Census::Place::OnHead(std::string_view forwardedFor) {
    if (!std::exchange(isWaiting, false)) return true;
    --census->waiting;
    const std::string client = census->proxies.ClientOf(peer, forwardedFor);
    share = TrustedProxies::ShareOf(client).value_or(client);
    return census->Seat(*this);
}

Census::Census(const ConnectionRules& rules, TrustedProxies proxies, bool sharesPerAddress)
    : maxConnections(rules.maxConnections),
      maxPerAddress(sharesPerAddress ? rules.maxConnectionsPerAddress : rules.maxConnections),
      proxies(std::move(proxies)) {}

std::shared_ptr<Census::Place> Census::Enter(const std::string& peer) {
    const std::string address = TrustedProxies::Canonical(peer).value_or(peer);
    // Whom a proxy serves is known only from the request, so its connections take a place, or another's, only then.
    // The wait is short, and as many may wait as the table has places.
    if (proxies.Contains(address)) {
        if (waiting >= maxConnections) return nullptr;
        ++waiting;
        return std::make_shared<Place>(shared_from_this(), address, true);
    }
    auto place = std::make_shared<Place>(shared_from_this(), address, false);
    return Seat(*place) ? place : nullptr;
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
    return found == byAddress.end() ? 0 : static_cast<int>(std::ssize(found->second));
}

bool Census::MakeRoomFor(int mine) {
    const auto most = std::max_element(byAddress.begin(), byAddress.end(),
                                       [](const auto& a, const auto& b) { return a.second.size() < b.second.size(); });
    // Taking from an address that would then hold fewer than the newcomer only moves the crowding about.
    if (most == byAddress.end() || std::ssize(most->second) < mine + 2) return false;

    const std::vector<Place*>& places = most->second;
    const auto idle = std::find_if(places.begin(), places.end(),
                                   [](const Place* place) { return !place->isIdle || place->isIdle(); });
    Place& evicted = idle == places.end() ? *places.front() : **idle;
    Uncount(evicted);
    evicted.close();
    return true;
}

void Census::Count(Place& place) {
    place.isCounted = true;
    ++total;
    std::vector<Place*>& places = byAddress[place.share];
    places.insert(std::upper_bound(places.begin(), places.end(), &place,
                                   [](const Place* a, const Place* b) { return a->serial < b->serial; }),
                  &place);
}

void Census::Uncount(Place& place) {
    if (!std::exchange(place.isCounted, false)) return;
    --total;
    std::vector<Place*>& places = byAddress[place.share];
    std::erase(places, &place);
    if (places.empty()) byAddress.erase(place.share);
}

}  // namespace gabblo
