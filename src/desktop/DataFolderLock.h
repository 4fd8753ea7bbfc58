#pragma once

#include <filesystem>

namespace gabblo {

/// Keeps a data folder to one game at a time, so that two never overwrite each other's saves. The kernel lets go of it
/// when the process ends, however it ends, so a game that was killed never blocks the next start.
class DataFolderLock {
public:
    /// Raises one line for the player when another game holds the folder, which is then asked to come forward, or when
    /// the folder cannot be written. Where the folder's file system has no locks, it warns that a second game cannot be
    /// detected and holds nothing.
    explicit DataFolderLock(const std::filesystem::path& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    ~DataFolderLock();

    /// Whether another start on the folder has asked for this game since the last call.
    bool TakeCallForward();

private:
    int descriptor = -1;
    int listener = -1;  ///< where a second start calls; -1 when none could be opened
};

}  // namespace gabblo
