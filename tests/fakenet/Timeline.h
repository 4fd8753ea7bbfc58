#pragma once

#include <algorithm>
#include <map>

#include "base/Action.h"

namespace gabblo {

/// A virtual clock and what is due on it. Actions due at the same time run in the order they were scheduled.
class Timeline {
public:
    double Now() const { return now; }

    void After(double seconds, Action action) { actions.emplace(now + std::max(seconds, 0.0), std::move(action)); }

    void Advance(double seconds) {
        const double end = now + seconds;
        while (!actions.empty() && actions.begin()->first <= end) {
            const auto due = actions.extract(actions.begin());
            now = due.key();
            due.mapped()();
        }
        now = end;
    }

private:
    double now = 0;
    std::multimap<double, Action> actions;
};

}  // namespace gabblo
