#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <vector>

#include "engine/Service.h"

// The machinery under `Task`. Game code has no use for it.
namespace gabblo {

struct Wait;

enum class TaskPhase { AfterUpdate, EndOfFrame };

class TaskFrame {
public:
    TaskFrame() = default;
    TaskFrame(const TaskFrame&) = delete;
    ~TaskFrame();

    std::suspend_never initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() noexcept;
    void unhandled_exception();

    /// Both answer false when there is nothing to wait for.
    bool SuspendFor(Wait& until);
    bool SuspendFor(TaskFrame& task);

    bool IsDone() const { return state == State::Done; }
    void LogErrors();

    /// The owner lets go. A frame that is executing cannot be freed, so it is parked at its next suspension.
    void Abandon();

protected:
    void RethrowError();

    std::coroutine_handle<> coroutine;

private:
    friend class TaskScheduler;
    enum class State { Executing, Suspended, Done };

    void Leave(State next);
    void ReportError();

    State state = State::Executing;
    bool abandoned = false;
    bool logsErrors = false;
    Wait* wait = nullptr;
    TaskFrame* awaited = nullptr;
    TaskFrame* awaiter = nullptr;
    std::exception_ptr error;
};

template <class T>
class TaskResult : public TaskFrame {
public:
    void return_value(T result) { value.emplace(std::move(result)); }
    T Take() {
        RethrowError();
        return std::move(*value);
    }

private:
    std::optional<T> value;
};

template <>
class TaskResult<void> : public TaskFrame {
public:
    void return_void() const {}
    void Take() { RethrowError(); }
};

class TaskScheduler : public Service<TaskScheduler> {
public:
    TaskScheduler() = default;
    ~TaskScheduler() { FreeParked(); }

    /// Resumes the tasks whose wait is over, in the order in which they began it.
    void Step(TaskPhase phase);

    /// Frees the tasks that were cancelled while they executed.
    void FreeParked();

private:
    friend class TaskFrame;

    void Resume(TaskFrame& task);

    std::vector<TaskFrame*> waiting;  // null where a task has left
    std::vector<TaskFrame*> parked;
};

}  // namespace gabblo
