#pragma once

#include <deque>
#include <map>
#include <string>

#include "base/Action.h"

namespace gabblo {

/// Work waiting by whom it is for, served a turn at a time: one item of each address that has any, in the order in
/// which they began to wait. So one address's backlog delays another's work by one item at most. For one thread.
class FairQueue {
public:
    /// Should `work` raise, that is logged and `onFailure` runs in its stead, so that whoever waits for it hears.
    void Push(const std::string& address, Action work, Action onFailure = {});

    /// Runs one turn, which raises nothing. Work that it pushes waits for the next.
    void ServeTurn();

    bool IsEmpty() const { return waiting.empty(); }

private:
    struct Item {
        Action work;
        Action onFailure;
    };

    std::map<std::string, std::deque<Item>> waiting;
    std::deque<std::string> turns;  ///< each address with work, once
};

}  // namespace gabblo
