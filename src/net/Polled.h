#pragma once

#include <atomic>
#include <memory>
#include <utility>

#include "base/Event.h"

namespace gabblo {

/// The outcome of an operation that ends on another thread. Dropping it cancels the operation.
///
///     const Polled<WebResponse> probe = Network::Current().Get({.url = pingUrl});
///     co_await Until([&] { return probe.IsDone(); });
///     Report(probe.Result().Succeeded());
template <class T>
class Polled {
public:
    /// `start` is given the callback that delivers the outcome, and returns the operation's subscription.
    template <class Start>
    explicit Polled(Start start)
        : operation(start([state = state](T result) {
              state->result = std::move(result);
              state->done = true;
          })) {}

    bool IsDone() const { return state->done; }

    /// Only once it is done.
    const T& Result() const { return state->result; }

private:
    struct State {
        T result;
        std::atomic<bool> done;
    };

    std::shared_ptr<State> state = std::make_shared<State>();
    Subscription operation;
};

}  // namespace gabblo
