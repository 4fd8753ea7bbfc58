/*
 * Launches a script from the peers folder under Node as a child process; a folder without its
 * node_modules is refused first, with a message that says how to install them.
 */
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/ChildProcess.h"

namespace gabblo {

/// Starts one of the scripts in this folder.
inline ChildProcess StartNodePeer(const std::string& script, std::vector<std::string> arguments = {}) {
    const std::filesystem::path folder = GABBLO_PEERS;
    if (!exists(folder / "node_modules")) throw std::runtime_error("Run ./test, or npm ci in " + folder.string());
    arguments.insert(arguments.begin(), {"node", "--no-warnings", folder / script});
    return ChildProcess(arguments);
}

}  // namespace gabblo
