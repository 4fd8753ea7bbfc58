#pragma once

#include <functional>
#include <optional>
#include <string>

#include "support/ChildProcess.h"
#include "support/TempDirectory.h"

namespace gabblo {

/// Real time, and a very patient limit.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);

/// A sound server of this process's own, which its sound goes to from now on. At first it has no devices.
class PulseServer {
public:
    PulseServer();

    /// Runs `pactl` with these arguments, and raises when that fails.
    void Control(const std::string& arguments) const;
    void Kill() { process.reset(); }

private:
    TempDirectory home;
    std::optional<ChildProcess> process;
};

}  // namespace gabblo
