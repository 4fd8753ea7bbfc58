/*
 * Counts a server's connections by address and decides which may enter, which wait and which are
 * closed to make way. A connection enters as a waiting head under its peer's address. Once its
 * head is read, it either spends a token of its client's share or joins a queue that a timer
 * serves, and only a WebSocket then takes a seat. The serial given on entry orders waiting, queued
 * and seated places by age, and the two candidate tables must be refiled whenever those counts
 * change.
 */
#include "server/Census.h"

namespace gabblo {

Census::Place::Place(std::shared_ptr<Census> census, std::string peer, bool isProxied)
    : census(std::move(census)),
      peer(std::move(peer)),
      door(TrustedProxies::ShareOf(this->peer).value_or(this->peer)),
      share(door),
      serial(this->census->nextSerial++),
      isProxied(isProxied) {
    this->census->Wait(*this);
}

// EndWait and Uncount do nothing when serving or eviction has already done their part, so both run
// whatever the place's state. Vacate comes last, once the file is off the leaving count.
Census::Place::~Place() {
    census->EndWait(*this);
    census->Uncount(*this);
    if (isLeaving) --census->leaving;
    census->Vacate();
}

Guest::Turn Census::Place::OnHead(std::string_view forwardedFor, bool wantsWebSocket) {
    if (!isWaiting || isQueued) return Turn::Refused;
    if (isProxied) {
        const std::string client = census->proxies.ClientOf(peer, forwardedFor);
        share = TrustedProxies::ShareOf(client).value_or(client);
    }
    isWebSocket = wantsWebSocket;
    return census->TakeTurn(*this);
}

std::function<void(Presence)> Census::Place::Reporter() const {
    // Holds the serial rather than the place: serials are not reused, so a late report finds
    // nothing in `counted`.
    return [weak = std::weak_ptr(census), serial = serial](Presence presence) {
        if (const auto census = weak.lock()) census->Report(serial, presence);
    };
}

// Without shares per address, those caps equal the overall ones, but the dial and GET rates still
// hold.
Census::Census(const ConnectionRules& rules, TrustedProxies proxies, Clock clock, bool sharesPerAddress)
    : maxConnections(rules.maxConnections),
      maxPerAddress(sharesPerAddress ? rules.maxConnectionsPerAddress : rules.maxConnections),
      maxHeads(rules.maxWaitingHeads),
      maxHeadsPerAddress(sharesPerAddress ? rules.maxWaitingHeadsPerAddress : rules.maxWaitingHeads),
      maxLeaving(rules.maxLeaving),
      proxies(std::move(proxies)),
      clock(std::move(clock)),
      dials(rules.dialsPerSecondPerAddress, rules.dialBurstPerAddress),
      gets(rules.getsPerSecondPerAddress, rules.getBurstPerAddress) {}

int Census::Files(const ConnectionRules& rules) {
    return rules.maxConnections + rules.maxWaitingHeads + rules.maxLeaving;
}

std::shared_ptr<Census::Place> Census::Enter(const std::string& peer) {
    const std::string address = TrustedProxies::Canonical(peer).value_or(peer);
    // Every connection that the census has let in holds a file until it is gone: what is counted, what waits, and
    // what was closed to make way but has yet to go.
    if (IsFull()) return nullptr;
    // What a connection asks for, and whom a proxy serves, are known only from its head, so it takes a place, or
    // another's, only then. Behind a proxy, the proxy's heads count only among all.
    const bool isProxied = proxies.Contains(address);
    const auto door = headsByDoor.find(TrustedProxies::ShareOf(address).value_or(address));
    const int mine = door == headsByDoor.end() ? 0 : static_cast<int>(door->second.size());
    if (!isProxied && mine >= maxHeadsPerAddress) return nullptr;
    if (waiting >= maxHeads && !MakeWayFor(mine)) return nullptr;
    return std::make_shared<Place>(shared_from_this(), address, isProxied);
}

bool Census::WaitForRoom(Action then) {
    if (!IsFull()) return false;
    onRoom = std::move(then);
    return true;
}

void Census::Vacate() {
    // Taken out before the call, so that it runs once and may itself wait for room again.
    if (onRoom && !IsFull()) Invoke(std::exchange(onRoom, nullptr));
}

Guest::Turn Census::TakeTurn(Place& place) {
    // A WebSocket that could not be seated when its turn came is told so at once.
    if (place.isWebSocket && From(place.share) >= maxPerAddress) {
        EndWait(place);
        return Guest::Turn::Refused;
    }
    // A probe or a fetch of the configuration is answered and gone: it costs nobody a place, and spends apart.
    const QueueKey key{place.share, place.isWebSocket};
    // While a queue exists, a newcomer joins it without trying for a token, so it cannot overtake
    // the heads already there.
    if (!queues.contains(key) && BucketFor(place.isWebSocket).Allow(place.share, clock.now())) {
        return Serve(place) ? Guest::Turn::Now : Guest::Turn::Refused;
    }
    // Over its address's rate: it waits behind the address's older heads, and one that goes first spends nothing.
    const auto [queue, isNew] = queues.try_emplace(key);
    // Keyed by serial, so the order is that of entry: serial 7 goes before serial 9 even if its
    // head was read later.
    queue->second.places.emplace(place.serial, &place);
    place.isQueued = true;
    if (isNew) {
        queue->second.next =
            clock.after(BucketFor(key.second).Until(key.first, clock.now()), [weak = weak_from_this(), key] {
                if (const auto census = weak.lock()) census->ServeQueue(key);
            });
    }
    return Guest::Turn::Later;
}

void Census::ServeQueue(const QueueKey& key) {
    AddressBuckets& bucket = BucketFor(key.second);
    // Looked up afresh in each round, since serving may have erased the queue. A token is spent
    // before each head is served, even on one that then finds no seat.
    for (auto queue = queues.find(key); queue != queues.end(); queue = queues.find(key)) {
        if (!bucket.Allow(key.first, clock.now())) {
            queue->second.next = clock.after(bucket.Until(key.first, clock.now()), [weak = weak_from_this(), key] {
                if (const auto census = weak.lock()) census->ServeQueue(key);
            });
            return;
        }
        Place& next = *queue->second.places.begin()->second;
        next.serve(Serve(next));  // which takes it from the queue, and the queue once it is empty
    }
}

bool Census::Serve(Place& place) {
    EndWait(place);
    return !place.isWebSocket || Seat(place);
}

bool Census::Seat(Place& place) {
    const int mine = From(place.share);
    // The address's own cap comes first, so a client already at it closes nobody else's
    // connection.
    if (mine >= maxPerAddress) return false;
    if (total >= maxConnections && !MakeRoomFor(mine)) return false;
    Count(place);
    return true;
}

int Census::From(const std::string& address) const {
    const auto found = byAddress.find(address);
    return found == byAddress.end() ? 0 : found->second.count;
}

// A newcomer that holds 3 would hold 4, so only addresses with 5 or more are looked at: one with 5
// drops to 4, level with it. Its own address can never qualify.
bool Census::MakeRoomFor(int mine) {
    // Taking from an address that would then hold fewer than the newcomer only moves the crowding about.
    const std::optional<std::pair<std::string, Presence>> first = candidates.First(mine + 2);
    if (!first) return false;
    Place& evicted = *byAddress.at(first->first).byPresence[static_cast<int>(first->second)].begin()->second;
    Uncount(evicted);
    Evict(evicted);
    return true;
}

bool Census::MakeWayFor(int mine) {
    // All heads have rank 0, so among the doors that hold enough, the oldest head goes, not one
    // from the fullest door: for a newcomer with 1, doors of 5 and 9 both qualify.
    const std::optional<std::string> first = heads.First(mine + 2);
    if (!first) return false;
    Place& evicted = *headsByDoor.at(*first).begin()->second;
    EndWait(evicted);
    Evict(evicted);
    return true;
}

void Census::Evict(Place& place) {
    // The place counts as leaving until it is destroyed. All counts are settled before close()
    // runs, so whatever that sets off sees them right.
    place.isLeaving = true;
    ++leaving;
    place.close();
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
    // Rank looks the address's record up, so it must run before the record goes; for presences
    // without places it withdraws the candidates.
    Rank(place.share);
    if (holding.count == 0) byAddress.erase(place.share);
}

void Census::Wait(Place& place) {
    ++waiting;
    auto& door = headsByDoor[place.door];
    door.emplace(place.serial, &place);
    heads.Put(place.door, 0, static_cast<int>(door.size()), door.begin()->first);
}

void Census::EndWait(Place& place) {
    if (!std::exchange(place.isWaiting, false)) return;
    --waiting;
    const auto door = headsByDoor.find(place.door);
    door->second.erase(place.serial);
    if (door->second.empty()) {
        heads.Remove(place.door);
        headsByDoor.erase(door);
    } else {
        heads.Put(place.door, 0, static_cast<int>(door->second.size()), door->second.begin()->first);
    }
    Vacate();
    if (!std::exchange(place.isQueued, false)) return;
    // Share and kind cannot change while the place is queued, since OnHead refuses a second head,
    // so they still find its queue. Erasing an empty queue also drops its timer.
    const auto queue = queues.find({place.share, place.isWebSocket});
    queue->second.places.erase(place.serial);
    if (queue->second.places.empty()) queues.erase(queue);
}

void Census::Report(std::uint64_t serial, Presence presence) {
    const auto found = counted.find(serial);
    // GETs, evicted places and those already gone are not in `counted`, so reports about them are
    // ignored.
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
    // The presence's number is its rank, so lower ones make way first. Each rank is refiled
    // because they share the address's count as their level: going from 4 to 5 moves every one
    // that has places.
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
