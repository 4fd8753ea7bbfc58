#pragma once

#include "host/TestHost.h"

namespace gabblo {

/// Starts the game again from what is on disk at this moment, as after a kill.
inline void KillAndRestart(std::optional<TestHost>& host, const TempDirectory& into) {
    std::filesystem::copy(host->DataDirectory() / "prefs.json", into.Path());
    host.emplace(TestHost::Options{.dataDirectory = into.Path()});
}

}  // namespace gabblo
