#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <sys/types.h>

namespace gabblo {

/// A program that a test runs. It is killed with this object, and also when the test's process dies.
class ChildProcess {
public:
    /// The program is looked for on the PATH. What it writes to either output is read here.
    explicit ChildProcess(const std::vector<std::string>& command);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Waits for the next line; empty once the program has ended.
    std::string ReadLine();
    std::string ReadToEnd();

    void Signal(int signal) const;

    /// The exit code, or -1 when a signal ended it.
    int Wait();

    pid_t Id() const { return id; }

private:
    pid_t id = 0;  ///< 0 once waited for
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> output{nullptr, std::fclose};
};

}  // namespace gabblo
