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
    void Push(const std::string& address, Action work);

    /// Runs one turn. Work that it pushes waits for the next.
    void ServeTurn();

    bool IsEmpty() const { return waiting.empty(); }

private:
    std::map<std::string, std::deque<Action>> waiting;
    std::deque<std::string> turns;  ///< each address with work, once
};

}  // namespace gabblo
