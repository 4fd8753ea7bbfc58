#include "server/ReadTurns.h"

#include <optional>
#include <utility>

#include "base/Log.h"

namespace gabblo {
namespace {

// What an address had counts half as much a minute later. Over a second, a household whose players send in bursts looks
// no lighter than a busy address held to its turns; over minutes it does, as with the scorers.
constexpr double turnsHalfLife = 60;

}  // namespace

ReadTurns::ReadTurns(EventLoop& loop) : loop(loop), waiting(turnsHalfLife, SteadySeconds) {}

void ReadTurns::Wait(const std::string& address, Action read) {
    waiting.Push(address, std::move(read));
    if (!std::exchange(isServing, true)) loop.Post([this] { ServeOne(); });
}

// One turn a pass: the frame let in is read and handled in the passes after, beside the frames of idle connections that
// arrive meanwhile, and an address that asks meanwhile is in time for the next turn.
void ReadTurns::ServeOne() {
    if (std::optional<FairQueue::Taken> next = waiting.Take()) {
        Log::Guarded(next->work);
        waiting.Finish(next->address);
    }
    isServing = !waiting.IsEmpty();
    if (isServing) loop.Post([this] { ServeOne(); });
}

}  // namespace gabblo
