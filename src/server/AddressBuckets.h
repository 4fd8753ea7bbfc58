#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

#include "server/RateLimiter.h"

namespace gabblo {

/// A token bucket for each address, shared by every thread that serves its connections: each call takes the lock, and
/// none waits for anything else. Only the addresses that have spent lately are kept, since a full bucket is forgotten.
/// Addresses are `TrustedProxies::ShareOf`'s shares; times are seconds on one steady clock.
class AddressBuckets {
public:
    /// An infinite `burst` never refuses.
    AddressBuckets(double perSecond, double burst);

    /// Takes a token from the address's bucket if it has one.
    bool Allow(const std::string& address, double now);

    /// Takes a token whether or not there is one: the seconds until the bucket is out of debt, zero when it had one.
    double Spend(const std::string& address, double now);

    /// How many addresses are kept.
    std::size_t Size();

private:
    /// The address's bucket, with the lock held. Forgets full ones now and then.
    RateLimiter& BucketOf(const std::string& address, double now);

    const RateLimiter full;
    std::mutex mutex;
    std::unordered_map<std::string, RateLimiter> buckets;  ///< under `mutex`, like the rest
    double nextSweep = 0;
};

}  // namespace gabblo
