#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sched.h>
#include <sys/types.h>

namespace gabblo {

/// One of this build's programs run as a process of its own, for the figures that only a real process gives: its
/// launch, its memory and its CPU time. Everything it prints, on either stream, is read as lines on a thread of ours,
/// so that a chatty child never blocks on a full pipe.
class ChildProcess {
public:
    using Clock = std::chrono::steady_clock;

    struct Options {
        std::vector<std::string> arguments;
        std::optional<cpu_set_t> cpus;  ///< the cores that it may run on; none keeps ours
    };

    /// Starts `program` from the folder of the running program. Raises when it cannot be started.
    ChildProcess(const std::string& program, Options options);

    /// Asks it to stop with SIGTERM, and kills it after a few seconds.
    ~ChildProcess();

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Pid() const { return pid; }

    /// When it was started, on the steady clock (which is CLOCK_MONOTONIC).
    Clock::time_point Started() const { return started; }

    struct Line {
        std::string text;
        Clock::time_point arrived;
    };

    /// Waits for the first line, old or new, that contains `text`. None when it ends or `patience` runs out first.
    std::optional<Line> WaitForLine(const std::string& text, Clock::duration patience);

    /// A field of /proc/PID/status such as "VmRSS" or "VmHWM", in megabytes.
    double StatusMegabytes(const std::string& field) const;

    /// User and system time of all its threads so far, in seconds.
    double CpuSeconds() const;

    /// Whether it has not ended yet.
    bool Running();

private:
    void ReadOutput(int descriptor);

    pid_t pid = -1;
    bool exited = false;
    Clock::time_point started;
    std::mutex lock;  // guards the three below
    std::condition_variable changed;
    std::vector<Line> lines;
    bool ended = false;
    std::thread reader;
};

/// This process's resident set now and at its peak, in megabytes.
double OwnStatusMegabytes(const std::string& field);

}  // namespace gabblo
