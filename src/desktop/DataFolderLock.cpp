#include "desktop/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/std.h>
#include <sys/file.h>
#include <unistd.h>

namespace gabblo {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "gabblo.lock";
    // Not inherited by the programs that the game starts, such as the one that opens links.
    descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) throw std::runtime_error(fmt::format("Cannot use {}: {}.", folder, std::strerror(errno)));
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;

    const int error = errno;
    close(descriptor);
    if (error == EWOULDBLOCK)
        throw std::runtime_error(fmt::format("Gabblo is already running with the data folder {}.", folder));
    throw std::runtime_error(fmt::format("Cannot lock {}: {}.", file, std::strerror(error)));
}

DataFolderLock::~DataFolderLock() {
    close(descriptor);
}

}  // namespace gabblo
