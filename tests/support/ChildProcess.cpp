/*
 * Runs a program in a forked child whose two outputs share one pipe, read here as a stream. The id
 * stays nonzero until Wait has collected the child, which the destructor does after killing it.
 */
#include "support/ChildProcess.h"

#include <csignal>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace gabblo {

ChildProcess::ChildProcess(const std::vector<std::string>& command) {
    std::vector<char*> arguments;
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0 || (id = fork()) < 0) throw std::system_error(errno, std::system_category());
    if (id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        execvp(arguments[0], arguments.data());
        // Reached only if execvp failed; without it the child would carry on as a second copy of
        // the test.
        _exit(127);
    }
    // While this process held the write end, reading would never reach the end of the output.
    close(ends[1]);
    output.reset(fdopen(ends[0], "r"));
}

ChildProcess::~ChildProcess() {
    if (id == 0) return;
    Signal(SIGKILL);
    Wait();
}

std::string ChildProcess::ReadLine() {
    std::string line;
    for (int c; (c = std::fgetc(output.get())) != EOF && c != '\n';) line += static_cast<char>(c);
    return line;
}

std::string ChildProcess::ReadToEnd() {
    std::string text;
    for (int c; (c = std::fgetc(output.get())) != EOF;) text += static_cast<char>(c);
    return text;
}

void ChildProcess::Signal(int signal) const {
    if (id != 0) kill(id, signal);
}

int ChildProcess::Wait() {
    int status = 0;
    // The id is cleared first, so a later Signal cannot hit an unrelated process that reuses it.
    if (id == 0 || waitpid(std::exchange(id, 0), &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace gabblo
