#include "server/AddressBuckets.h"

namespace gabblo {

namespace {

// A full bucket is as good as none, so once a second they go; that walk is the table's only one.
constexpr double sweepEvery = 1;

}  // namespace

AddressBuckets::AddressBuckets(double perSecond, double burst) : full(perSecond, burst) {}

bool AddressBuckets::Allow(const std::string& address, double now) {
    const std::lock_guard lock(mutex);
    return BucketOf(address, now).Allow(now);
}

double AddressBuckets::Spend(const std::string& address, double now) {
    const std::lock_guard lock(mutex);
    return BucketOf(address, now).Spend(now);
}

std::size_t AddressBuckets::Size() {
    const std::lock_guard lock(mutex);
    return buckets.size();
}

RateLimiter& AddressBuckets::BucketOf(const std::string& address, double now) {
    if (now >= nextSweep) {
        nextSweep = now + sweepEvery;
        std::erase_if(buckets, [&](const auto& entry) { return entry.second.IsFull(now); });
    }
    return buckets.try_emplace(address, full).first->second;
}

}  // namespace gabblo
