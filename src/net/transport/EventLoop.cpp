#include "net/transport/EventLoop.h"

#include <algorithm>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include "base/Log.h"

namespace gabblo {

namespace asio = boost::asio;
using Clock = std::chrono::steady_clock;

/// Lets `Stop` destroy what is left to run once the thread has ended, rather than with the loop, so that a handler
/// holding what belongs to another loop lets go of it while that loop still lives.
class EventLoop::OwnContext : public asio::io_context {
public:
    OwnContext() : io_context(1) {}
    using io_context::shutdown;
};

EventLoop::EventLoop() : context(std::make_unique<OwnContext>()), thread([this] { Run(); }) {}

EventLoop::~EventLoop() {
    Stop();
}

void EventLoop::Post(Action action) {
    const std::lock_guard lock(stopMutex);
    if (!hasStopped) asio::post(*context, std::move(action));
}  // a refused action is destroyed here, once the lock is free again, since what it holds may post on

Subscription EventLoop::After(std::chrono::duration<double> delay, Action action) {
    constexpr std::chrono::duration<double> longest = std::chrono::years(1);
    const std::lock_guard lock(stopMutex);
    if (hasStopped) return {};
    const auto wanted = std::make_shared<std::atomic<bool>>(true);
    auto timer = std::make_unique<asio::steady_timer>(
        *context, std::chrono::ceil<Clock::duration>(std::clamp(delay, {}, longest)));
    asio::steady_timer& started = *timer;
    started.async_wait([this, timer = std::move(timer), wanted, action = std::move(action)](auto) {
        if (*wanted && !stopping) action();
    });
    return Subscription(wanted);
}

void EventLoop::Stop(std::chrono::milliseconds grace) {
    if (!thread.joinable()) return;
    stopBy = Clock::now() + grace;
    Post([this] { stopping = true; });
    thread.join();
    {
        const std::lock_guard lock(stopMutex);
        hasStopped = true;
    }
    context->shutdown();
}

asio::io_context& EventLoop::Context() {
    return *context;
}

void EventLoop::Run() {
    const auto work = asio::make_work_guard(*context);
    while (!stopping) Log::Guarded([&] { context->run_one(); });
    while (lingering.use_count() > 1 && Clock::now() < stopBy) Log::Guarded([&] { context->run_one_until(stopBy); });
}

double SteadySeconds() {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

}  // namespace gabblo
