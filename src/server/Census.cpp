#include "server/Census.h"

#include <algorithm>

namespace gabblo {

Census::Place::Place(std::shared_ptr<Census> census, std::string address, bool isProxied)
    : census(std::move(census)),
      address(std::move(address)),
      serial(this->census->nextSerial++),
      isProxied(isProxied) {}

Census::Place::~Place() {
    census->Uncount(*this);
}

bool Census::Place::OnHead(std::string_view forwardedFor) {
    if (!std::exchange(isProxied, false)) return true;
    const std::string client = census->proxies.ClientOf(address, forwardedFor);
    census->Uncount(*this);
    if (!census->HasShareFor(client)) return false;
    address = client;
    census->Count(*this);
    return true;
}

Census::Census(const ConnectionRules& rules, TrustedProxies proxies, bool sharesPerAddress)
    : maxConnections(rules.maxConnections),
      maxPerAddress(sharesPerAddress ? rules.maxConnectionsPerAddress : rules.maxConnections),
      proxies(std::move(proxies)) {}

std::shared_ptr<Census::Place> Census::Enter(const std::string& peer) {
    const std::string address = TrustedProxies::Canonical(peer).value_or(peer);
    // Whom a proxy serves is known only from the request, so its connections wait for that to be counted by client.
    const bool isProxied = proxies.Contains(address);
    if (!isProxied && !HasShareFor(address)) return nullptr;
    if (total >= maxConnections && !MakeRoomFor(isProxied ? 0 : From(address))) return nullptr;

    auto place = std::make_shared<Place>(shared_from_this(), address, isProxied);
    Count(*place);
    return place;
}

int Census::From(const std::string& address) const {
    const auto found = byAddress.find(address);
    return found == byAddress.end() ? 0 : static_cast<int>(std::ssize(found->second));
}

bool Census::HasShareFor(const std::string& address) const {
    return From(address) < maxPerAddress;
}

bool Census::MakeRoomFor(int mine) {
    std::vector<std::pair<int, const std::vector<Place*>*>> crowds;
    for (const auto& [address, places] : byAddress) {
        // Taking from an address that would then hold fewer than the newcomer only moves the crowding about.
        if (std::ssize(places) >= mine + 2) crowds.emplace_back(static_cast<int>(std::ssize(places)), &places);
    }
    std::sort(crowds.begin(), crowds.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [count, places] : crowds) {
        const auto idle = std::find_if(places->begin(), places->end(),
                                       [](const Place* place) { return !place->isIdle || place->isIdle(); });
        if (idle == places->end()) continue;
        Place& evicted = **idle;
        Uncount(evicted);
        evicted.close();
        return true;
    }
    return false;
}

void Census::Count(Place& place) {
    place.isCounted = true;
    ++total;
    std::vector<Place*>& places = byAddress[place.address];
    places.insert(std::upper_bound(places.begin(), places.end(), &place,
                                   [](const Place* a, const Place* b) { return a->serial < b->serial; }),
                  &place);
}

void Census::Uncount(Place& place) {
    if (!std::exchange(place.isCounted, false)) return;
    --total;
    std::vector<Place*>& places = byAddress[place.address];
    std::erase(places, &place);
    if (places.empty()) byAddress.erase(place.address);
}

}  // namespace gabblo
