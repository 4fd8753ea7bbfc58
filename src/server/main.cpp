/*
 * Reads the command line into the server's options, then runs the server until SIGINT or SIGTERM.
 * Options are parsed first, since the address, the thread count and the connection limits are
 * worked out from them or stored beside them before the server is built. What fails on the way is
 * printed to stderr and ends the process with 1.
 */
#include <csignal>
#include <cstdio>
#include <optional>
#include <stdexcept>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "net/Url.h"
#include "server/FileLimit.h"
#include "server/GameServer.h"
#include "server/WorkerPool.h"

namespace gabblo {
namespace {

void SetAddress(GameServer::Options& options, const std::string& hostAndPort) {
    const std::optional<Url> url = Url::Parse("http://" + hostAndPort);
    if (!url || !hostAndPort.ends_with(":" + std::to_string(url->port))) {
        throw std::runtime_error("--listen needs HOST:PORT, not \"" + hostAndPort + "\"");
    }
    options.host = url->host;
    options.port = url->port;
}

void ServeUntilSignalled(const GameServer::Options& options) {
    // Blocked before any thread starts, so that only the wait below sees them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Threads inherit this mask. A signal that arrives while the server is still being built stays
    // pending until `sigwait` takes it.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const GameServer server(options);
    fmt::print("listening on {}\n", server.Url());
    // Output to a pipe is held back in a buffer, and the wait below may last for days, so whoever
    // waits for this line needs it flushed.
    std::fflush(stdout);

    int received = 0;
    // Returning from here destroys the server, on the ordinary path rather than in a signal
    // handler.
    sigwait(&signals, &received);
}

}  // namespace
}  // namespace gabblo

int main(int argc, char** argv) {
    using namespace gabblo;
    GameServer::Options options;
    std::string address = "127.0.0.1:7460";

    CLI::App program("Gabblo's server: rooms, remote configuration and connectivity probes.", "gabblo-server");
    program.add_option("--listen", address, "Where to listen; 0.0.0.0 lets friends in, and port 0 picks a free one")
        ->option_text("HOST:PORT [" + address + "]");
    program.add_option("--remote-config", options.remoteConfigFile, "A JSON object to serve as remote configuration")
        ->option_text("FILE");
    program
        .add_option("--trusted-proxy", options.trustedProxies,
                    "A proxy, by address or CIDR block, whose X-Forwarded-For names the client; repeatable")
        ->option_text("ADDR")
        ->allow_extra_args(false);
    options.networkNiceness = 10;
    program
        .add_option("--network-niceness", options.networkNiceness,
                    "Nice levels by which the threads that serve the network stand below those that score, so that "
                    "on busy cores a round's scores go first; 0 keeps them level")
        ->option_text("N [10]")
        ->check(CLI::Range(0, 19));
    try {
        program.parse(argc, argv);
        SetAddress(options, address);
        // Half the cores read and write, and the rest serve the rooms and score the takes. On one core, handing each
        // message between threads would only cost.
        options.linkThreads = WorkerPool::UsableCores() / 2;
        // Each link thread's loop and the rooms' own hold files of their own.
        const int loops = 1 + static_cast<int>(options.linkThreads);
        // Counted after `linkThreads` is set: 8 usable cores give 4 link threads and 5 loops, one
        // core gives none and 1 loop.
        options.connectionRules = WithinFiles(options.connectionRules, RaiseFileLimit(), OwnFiles(loops));
        ServeUntilSignalled(options);
    } catch (const CLI::Success& help) {
        // Caught ahead of `std::exception`, from which it derives; otherwise asking for help would
        // be reported as a failure.
        return program.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "gabblo-server: {}\n", error.what());
        return 1;
    }
}
