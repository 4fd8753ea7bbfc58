#pragma once

#include <atomic>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/flow/TaskFrame.h"

namespace gabblo {

/// A coroutine on the frame loop. It starts at once and lives as long as this value: await it, or hand it to
/// `Component::Run`. Dropping it cancels it, which runs the destructors of its locals and nothing else. An error that
/// it raises reaches whoever awaits it, or else the log.
///
/// A coroutine takes its parameters by value, and a capturing lambda is never itself a coroutine.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : TaskResult<T> {
        Task get_return_object() {
            this->coroutine = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(*this);
        }
    };

    Task() = default;

    bool IsRunning() const { return frame && !frame->IsDone(); }

    /// From now on nobody will await it, so errors go to the log.
    void LogErrors() { frame->LogErrors(); }

    struct Awaiter {
        promise_type& awaited;

        bool await_ready() const { return false; }
        template <class Promise>
        bool await_suspend(std::coroutine_handle<Promise> caller) {
            return caller.promise().SuspendFor(awaited);
        }
        T await_resume() { return awaited.Take(); }
    };
    Awaiter operator co_await() { return {*frame}; }

private:
    struct Abandon {
        void operator()(TaskFrame* frame) const { frame->Abandon(); }
    };

    explicit Task(promise_type& frame) : frame(&frame) {}

    std::unique_ptr<promise_type, Abandon> frame;
};

/// Something to `co_await`. Waiting tasks are looked at once per frame, after every component's `OnUpdate`.
struct [[nodiscard]] Wait {
    std::function<bool()> isOver;
    TaskPhase phase = TaskPhase::AfterUpdate;
    bool mayEndAtOnce = true;
    std::exception_ptr error;  ///< raised by `isOver`

    bool await_ready() const { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> caller) {
        return caller.promise().SuspendFor(*this);
    }
    void await_resume() const {
        if (error) std::rethrow_exception(error);
    }
};

/// Does not wait at all when the condition already holds.
Wait Until(std::function<bool()> condition);
Wait NextFrame();

/// After this frame has been drawn.
Wait EndOfFrame();

/// Game time, which stands still at time scale 0. Lasts at least one frame.
Wait Seconds(float seconds);

/// Whatever the time scale. Lasts at least one frame.
Wait RealSeconds(float seconds);

/// Turns a completion callback into a wait. Copies share one flag, which any thread may set.
///
///     Signal closed;
///     ads.ShowTeaBreakAd(mode, closed);
///     co_await closed;
class Signal {
public:
    void operator()() const { *raised = true; }
    bool IsRaised() const { return *raised; }
    Wait operator co_await() const {
        return Until([self = *this] { return self.IsRaised(); });
    }

private:
    std::shared_ptr<std::atomic<bool>> raised = std::make_shared<std::atomic<bool>>(false);
};

/// Names a task that a component runs. Dropping or overwriting it leaves the task running.
class Routine {
public:
    Routine() = default;
    explicit Routine(std::weak_ptr<Task<>> task) : task(std::move(task)) {}

    bool IsRunning() const;

    /// A task may stop itself: it then ends at its next `co_await`.
    void Stop();

    /// Until it has ended or was stopped.
    Wait operator co_await() const {
        return Until([self = *this] { return !self.IsRunning(); });
    }

private:
    std::weak_ptr<Task<>> task;
};

}  // namespace gabblo
