#pragma once

#include <map>
#include <memory>

#include "server/Census.h"
#include "server/FairQueue.h"
#include "server/ServerSession.h"
#include "server/WorkerPool.h"
#include "server/rooms/RoomService.h"

namespace gabblo {

/// Puts the rooms on real sockets and the real clock. The rooms are served on the loop's thread, each connection's
/// session on the thread of its link, and scoring on threads of its own. A request is counted against its connection's
/// and its address's buckets on the link's thread, and answered there when it is refused; those allowed wait by
/// address and are served a turn of every address at a time; frames are read in turns likewise (`ReadTurns`). Its
/// operations are for the loop's thread. Stop the loop, and the links' loops, before destroying it.
class SocketRooms : private RoomHost {
public:
    /// Takes are scored on `scorerThreads` threads, by address in turn, at most `takesWaitingPerAddress` of an address
    /// at once.
    SocketRooms(EventLoop& loop, RoomContent content, const RoomRules& roomRules, ConnectionRules connectionRules,
                unsigned scorerThreads);

    /// Starts the clock.
    void Tick();

    /// `place` lives as long as `link`, which is for the thread of `linkLoop`, whose frames are read in `turns`.
    void Accept(std::shared_ptr<Link> link, Census::Place& place, EventLoop& linkLoop, ReadTurns& turns);

    /// Tells every client and closes its connection.
    void ShutDown();

    /// Starts every scoring thread now, from the calling thread, whose priority they take; otherwise each starts when
    /// a take first needs it, from the loop's thread. Before anything is scored.
    void StartScorers() { scorers.StartAll(); }

private:
    struct Connection {
        std::shared_ptr<ServerSession> session;  ///< for the thread of `loop`
        EventLoop* loop;
        std::function<void(Presence)> report;  ///< to the census
    };

    /// Runs `action` on the connection's thread with its session, from the loop's thread.
    void OnItsLoop(const Connection& connection, std::function<void(ServerSession&)> action);
    /// Runs `action` on the thread of `to`, from that of `from`: at once when they are one loop, as on one core, where
    /// a post would only queue it behind everything else that the loop has to do. Handing over keeps the order.
    static void Hand(EventLoop& from, EventLoop& to, Action action);

    double Now() override { return SteadySeconds(); }
    void ServeTurn();
    void Push(ConnectionId connection, const Json& envelope) override;
    void Drop(ConnectionId connection) override;
    void Report(ConnectionId connection, Presence presence) override;
    bool Score(const std::string& address, const AudioClip& sample, std::vector<std::uint8_t> clip,
               std::function<void(std::optional<TakeScore>)> onScored) override;

    EventLoop& loop;
    const RoomContent content;
    const RoomRules roomRules;
    const ConnectionRules connectionRules;
    /// Shared by the link threads, where they are spent, and the rooms.
    const std::shared_ptr<AddressBuckets> addressRequests;
    const std::shared_ptr<AddressBuckets> addressFrames;
    RoomService rooms;
    std::map<ConnectionId, Connection> connections;
    ConnectionId nextConnection = 0;
    Subscription nextTick;
    WorkerPool scorers;
    FairQueue waiting;  ///< requests that have been allowed
    bool isServing = false;
};

}  // namespace gabblo
