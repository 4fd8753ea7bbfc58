#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "server/ConnectionRules.h"
#include "server/rooms/RoomRules.h"

namespace gabblo {

/// Rooms, remote configuration and probes on one port, served from threads of its own while it lives.
class GameServer {
public:
    struct Options {
        std::string host = "127.0.0.1";
        std::uint16_t port = 0;  ///< 0 picks a free one
        /// Read again for every request, so edits take effect at once. Empty means the shipped file.
        std::filesystem::path remoteConfigFile;
        RoomRules rules;
        ConnectionRules connectionRules;
        /// Proxies, each an address or a CIDR block, whose X-Forwarded-For names the client.
        std::vector<std::string> trustedProxies;
        /// Off only for the server that the game starts inside itself, whose every client is on this machine: then one
        /// address may use all that the server has, and guess as often as it likes.
        bool sharesPerAddress = true;
        /// Threads that read and write the connections, beside the one that serves the rooms and those that score. With
        /// none, the rooms' thread does it too.
        unsigned linkThreads = 1;
        /// Nice levels by which the threads that read and write the connections and serve the rooms stand below those
        /// that score. Strangers' traffic keeps the former busy, bounded for each address but not in sum, while a
        /// score is what a round's players wait for: on shared cores the scores go first. Zero keeps them level.
        int networkNiceness = 0;
    };

    /// It is listening on return. Raises `std::runtime_error`, in one line, when the address is unusable or a file it
    /// needs is missing or wrong.
    explicit GameServer(const Options& options);

    /// Tells its clients, closes their connections and returns within a fraction of a second.
    ~GameServer();

    /// "http://HOST:PORT"
    const std::string& Url() const;

private:
    struct Parts;
    const std::unique_ptr<Parts> parts;
};

}  // namespace gabblo
