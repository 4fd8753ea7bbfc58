#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "base/Action.h"
#include "base/Event.h"

namespace boost::asio {
class io_context;
}

namespace gabblo {

/// A thread that serves sockets and timers. An error raised on it is logged and ends only what raised it.
class EventLoop {
public:
    EventLoop();
    ~EventLoop();

    /// From any thread. After `Stop` nothing is run any more: what was left to run is destroyed when it returns, and
    /// what is handed over later is destroyed at once, by the caller. So a loop that outlives whatever may post to it
    /// never holds work that reaches into what has gone.
    void Post(Action action);
    Subscription After(std::chrono::duration<double> delay, Action action);

    /// While a copy of this lives, `Stop` considers the loop to have last words to send.
    std::shared_ptr<void> Linger() const { return lingering; }

    /// Ends the thread once nothing lingers, and in any case within `grace`. Not from the loop's own thread.
    void Stop(std::chrono::milliseconds grace = {});
    bool IsStopping() const { return stopping; }

    boost::asio::io_context& Context();

private:
    class OwnContext;

    void Run();

    const std::shared_ptr<void> lingering = std::make_shared<char>();
    const std::unique_ptr<OwnContext> context;
    std::chrono::steady_clock::time_point stopBy;  ///< written before `stopping`
    std::atomic<bool> stopping;
    std::mutex stopMutex;
    bool hasStopped = false;  ///< under `stopMutex`: the context takes no more work
    std::thread thread;
};

/// Seconds on the steady clock.
double SteadySeconds();

}  // namespace gabblo
