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
        const double refilledAt = std::max(fullAt, now) + cost / perSecond;
        if ((refilledAt - now) * perSecond > burst) return false;
        fullAt = refilledAt;
        return true;
    }

private:
    double perSecond;
    double burst;
    double fullAt = std::numeric_limits<double>::lowest();
};

}  // namespace gabblo
