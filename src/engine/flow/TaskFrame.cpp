/*
 * Drives coroutine frames from one wait to the next. A frame that awaits a condition joins the
 * scheduler's waiting list; one that awaits another frame is linked to it both ways. Step resumes
 * those whose condition holds, and a finished frame hands control to its awaiter. A frame
 * abandoned while executing goes to the parked list and is destroyed once it has suspended.
 */
#include "engine/flow/TaskFrame.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/flow/Task.h"

namespace gabblo {

TaskFrame::~TaskFrame() {
    ReportError();
}

// Staying suspended at the end keeps the frame, and with it the result or error, until its owner
// lets go.
std::suspend_always TaskFrame::final_suspend() noexcept {
    Leave(State::Done);
    return {};
}

void TaskFrame::unhandled_exception() {
    error = std::current_exception();
    if (logsErrors) ReportError();
}

// An abandoned frame registers nowhere, since it is about to be destroyed, but still answers true
// so that it does suspend.
bool TaskFrame::SuspendFor(Wait& until) {
    if (!abandoned) {
        if (until.mayEndAtOnce && until.isOver()) return false;
        wait = &until;
        TaskScheduler::Get().waiting.push_back(this);
    }
    Leave(State::Suspended);
    return true;
}

bool TaskFrame::SuspendFor(TaskFrame& task) {
    if (!abandoned) {
        if (task.IsDone()) return false;
        awaited = &task;
        task.awaiter = this;
    }
    Leave(State::Suspended);
    return true;
}

void TaskFrame::Leave(State next) {
    state = next;
    if (abandoned) TaskScheduler::Get().parked.push_back(this);
}

// Both links are cut so that neither side keeps a pointer to a freed frame. The waiting entry is
// nulled, not erased, because Step may be walking the list by index. Destroying comes last, as it
// ends this object too.
void TaskFrame::Abandon() {
    abandoned = true;
    if (awaiter) std::exchange(awaiter, nullptr)->awaited = nullptr;
    if (awaited) std::exchange(awaited, nullptr)->awaiter = nullptr;
    if (wait && TaskScheduler::Exists()) std::ranges::replace(TaskScheduler::Get().waiting, this, nullptr);
    if (state != State::Executing) coroutine.destroy();
}

void TaskFrame::LogErrors() {
    logsErrors = true;
    ReportError();
}

void TaskFrame::RethrowError() {
    // Emptying `error` first delivers it once; the destructor then finds nothing left to report.
    if (error) std::rethrow_exception(std::exchange(error, nullptr));
}

void TaskFrame::ReportError() {
    Log::Guarded([this] { RethrowError(); });
}

void TaskScheduler::Step(TaskPhase phase) {
    FreeParked();

    // Tasks that begin a wait during this pass are appended, and left for the next.
    for (std::size_t i = 0, count = waiting.size(); i < count; ++i) {
        TaskFrame* task = waiting[i];
        if (!task || task->wait->phase != phase) continue;

        bool isOver = false;
        try {
            isOver = task->wait->isOver();
        } catch (const std::exception&) {
            // Resuming raises it inside the task, as if the condition had been tested there.
            task->wait->error = std::current_exception();
            isOver = true;
        }
        // The condition may itself have abandoned the task, which nulls its entry.
        if (!isOver || !waiting[i]) continue;

        // Cleared before resuming, because the task may begin its next wait in there.
        waiting[i] = nullptr;
        task->wait = nullptr;
        Resume(*task);
        FreeParked();
    }
    std::erase(waiting, nullptr);
}

void TaskScheduler::Resume(TaskFrame& task) {
    // If A awaits B and B finishes, A runs next in the same loop; a frame that merely suspends
    // again ends it.
    for (TaskFrame* next = &task; next;) {
        next->state = TaskFrame::State::Executing;
        next->coroutine.resume();
        next = next->IsDone() ? std::exchange(next->awaiter, nullptr) : nullptr;
        if (next) next->awaited = nullptr;
    }
}

void TaskScheduler::FreeParked() {
    // Destroying a frame runs the destructors of its locals, which may park further frames; hence
    // the swap and the repeat.
    while (!parked.empty()) {
        for (TaskFrame* task : std::exchange(parked, {})) task->coroutine.destroy();
    }
}

}  // namespace gabblo
