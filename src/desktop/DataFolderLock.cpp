#include "desktop/DataFolderLock.h"

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <fmt/std.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "base/Log.h"

namespace gabblo {
namespace {

constexpr std::string_view callPrefix = "gabblo/";
constexpr socklen_t callAddressLength = offsetof(sockaddr_un, sun_path) + 1 + callPrefix.size() + 16;

/// Where the holder of a folder hears a second start: a name in the abstract namespace, which needs no file and goes
/// with the socket.
sockaddr_un CallAddress(const std::filesystem::path& folder) {
    std::error_code failed;
    const std::filesystem::path canonical = std::filesystem::canonical(folder, failed);
    const std::string name =
        fmt::format("{}{:016x}", callPrefix, std::hash<std::string>()(failed ? folder.string() : canonical.string()));
    sockaddr_un address{.sun_family = AF_UNIX};
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    return address;
}

int CallSocket() {
    return socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

/// Asks the game that holds the folder to come forward. Nothing is said: the call is the message.
void CallForward(const std::filesystem::path& folder) {
    const int caller = CallSocket();
    if (caller < 0) return;
    const sockaddr_un address = CallAddress(folder);
    (void)connect(caller, reinterpret_cast<const sockaddr*>(&address), callAddressLength);
    close(caller);
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "gabblo.lock";
    // Not inherited by the programs that the game starts, such as the one that opens links.
    descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) throw std::runtime_error(fmt::format("Cannot use {}: {}.", folder, std::strerror(errno)));
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        // Without it, a second start only says that this one runs.
        const sockaddr_un address = CallAddress(folder);
        listener = CallSocket();
        if (listener >= 0 && (bind(listener, reinterpret_cast<const sockaddr*>(&address), callAddressLength) != 0 ||
                              listen(listener, 4) != 0)) {
            close(std::exchange(listener, -1));
        }
        return;
    }

    const int error = errno;
    if (error == ENOLCK || error == ENOSYS || error == EOPNOTSUPP || error == ENOTSUP) {
        // A home on NFS without its lock service, or a file system without locks: the game runs all the same.
        Log::Warning("A second game on the data folder {} cannot be detected: its file system does not lock files ({})",
                     folder, std::strerror(error));
        return;
    }
    close(descriptor);
    if (error != EWOULDBLOCK) throw std::runtime_error(fmt::format("Cannot lock {}: {}.", file, std::strerror(error)));
    CallForward(folder);
    throw std::runtime_error(fmt::format("Gabblo is already running with the data folder {}.", folder));
}

DataFolderLock::~DataFolderLock() {
    if (listener >= 0) close(listener);
    close(descriptor);
}

bool DataFolderLock::TakeCallForward() {
    bool called = false;
    for (int call; listener >= 0 && (call = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0; called = true) {
        close(call);
    }
    return called;
}

}  // namespace gabblo
