#include "ChildProcess.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

namespace gabblo {
namespace {

double StatusMegabytesOf(const std::string& file, const std::string& field) {
    std::ifstream status(file);
    for (std::string line; std::getline(status, line);) {
        if (!line.starts_with(field + ":")) continue;
        std::istringstream words(line.substr(field.size() + 1));
        double kilobytes = 0;
        words >> kilobytes;
        return kilobytes / 1024;
    }
    throw std::runtime_error(fmt::format("{} has no {}", file, field));
}

bool Reap(pid_t pid, std::chrono::milliseconds patience) {
    for (auto left = patience; left.count() > 0; left -= std::chrono::milliseconds(10)) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, Options options) {
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe").parent_path() / program;
    std::vector<std::string> words{path.string()};
    words.insert(words.end(), options.arguments.begin(), options.arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    started = Clock::now();
    pid = fork();
    if (pid == 0) {
        // Only system calls until exec: the parent has threads.
        if (options.cpus) sched_setaffinity(0, sizeof(cpu_set_t), &*options.cpus);
        dup2(pipe[1], STDOUT_FILENO);
        dup2(pipe[1], STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(pipe[1]);
    if (pid < 0) {
        close(pipe[0]);
        throw std::runtime_error(fmt::format("cannot start {}", path.string()));
    }
    reader = std::thread([this, descriptor = pipe[0]] { ReadOutput(descriptor); });
}

ChildProcess::~ChildProcess() {
    if (Running()) {
        kill(pid, SIGTERM);
        if (!Reap(pid, std::chrono::seconds(5))) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    reader.join();
}

void ChildProcess::ReadOutput(int descriptor) {
    std::string partial;
    char buffer[4096];
    for (ssize_t count; (count = read(descriptor, buffer, sizeof buffer)) != 0;) {
        if (count < 0) {
            if (errno == EINTR) continue;
            break;
        }
        const Clock::time_point now = Clock::now();
        partial.append(buffer, count);
        const std::lock_guard guard(lock);
        for (std::size_t end; (end = partial.find('\n')) != std::string::npos; partial.erase(0, end + 1)) {
            lines.push_back({partial.substr(0, end), now});
        }
        changed.notify_all();
    }
    close(descriptor);
    const std::lock_guard guard(lock);
    ended = true;
    changed.notify_all();
}

std::optional<ChildProcess::Line> ChildProcess::WaitForLine(const std::string& text, Clock::duration patience) {
    std::unique_lock guard(lock);
    std::size_t seen = 0;
    const Clock::time_point deadline = Clock::now() + patience;
    for (;;) {
        for (; seen < lines.size(); ++seen) {
            if (lines[seen].text.find(text) != std::string::npos) return lines[seen];
        }
        if (ended || changed.wait_until(guard, deadline) == std::cv_status::timeout) return std::nullopt;
    }
}

double ChildProcess::StatusMegabytes(const std::string& field) const {
    return StatusMegabytesOf(fmt::format("/proc/{}/status", pid), field);
}

double ChildProcess::CpuSeconds() const {
    std::ifstream file(fmt::format("/proc/{}/stat", pid));
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The name in brackets may hold spaces; the fields after it are counted from its end.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int index = 3; fields >> field; ++index) {
        if (index == 14 || index == 15) ticks += std::stod(field);  // utime, stime
        if (index == 15) break;
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

bool ChildProcess::Running() {
    if (!exited && waitpid(pid, nullptr, WNOHANG) == pid) exited = true;
    return !exited;
}

double OwnStatusMegabytes(const std::string& field) {
    return StatusMegabytesOf("/proc/self/status", field);
}

}  // namespace gabblo
