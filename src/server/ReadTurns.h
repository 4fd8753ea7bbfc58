#pragma once

#include <string>

#include "base/Action.h"
#include "net/transport/EventLoop.h"
#include "server/FairQueue.h"

namespace gabblo {

/// The turns in which the connections of one link loop are read: a dial's head, and after each frame the next. The loop
/// gives one turn a pass through what it has to do, to the address that has had fewest turns lately (`FairQueue`, what
/// it had halving each minute). A connection that waits alone reads on after a pass; when the loop falls behind, a
/// light address waits behind one turn of the others', however many connections and frames they have within their
/// shares, and what the loop cannot read backs up to the peers that send most. For the loop's thread; the loop stops
/// before it is destroyed.
class ReadTurns {
public:
    explicit ReadTurns(EventLoop& loop);

    /// `read` runs on the loop in the address's turn.
    void Wait(const std::string& address, Action read);

private:
    void ServeOne();

    EventLoop& loop;
    FairQueue waiting;
    bool isServing = false;
};

}  // namespace gabblo
