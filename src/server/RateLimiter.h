#pragma once

#include <algorithm>
#include <limits>

namespace gabblo {

/// A token bucket that starts full.
class RateLimiter {
public:
    RateLimiter(double perSecond, double burst) : perSecond(perSecond), burst(burst) {}

    /// Takes `cost` tokens if there are that many at time `now`, in seconds.
    bool Allow(double now, double cost = 1) {
        if (!Has(now, cost)) return false;
        fullAt = std::max(fullAt, now) + cost / perSecond;
        return true;
    }

    /// Takes `cost` tokens whether or not there are that many, and returns the seconds from `now` until the bucket is
    /// out of debt again: zero when it had them.
    double Spend(double now, double cost = 1) {
        fullAt = std::max(fullAt, now) + cost / perSecond;
        return std::max(0.0, fullAt - burst / perSecond - now);
    }

    /// Whether `cost` tokens are there at time `now`.
    bool Has(double now, double cost = 1) const { return (std::max(fullAt, now) - now) * perSecond + cost <= burst; }

    /// Seconds from `now` until `cost` tokens are there: zero when they are.
    double Until(double now, double cost = 1) const {
        return std::max(0.0, std::max(fullAt, now) - now - (burst - cost) / perSecond);
    }

    bool IsFull(double now) const { return fullAt <= now; }

private:
    double perSecond;
    double burst;
    double fullAt = std::numeric_limits<double>::lowest();
};

}  // namespace gabblo
