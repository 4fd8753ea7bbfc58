#pragma once

#include <functional>
#include <string>

#include <sys/types.h>

#include "support/TempDirectory.h"

namespace gabblo {

/// Real time, and a very patient limit.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);

/// A sound server of this process's own, which its sound goes to from now on. At first it has no devices.
class PulseServer {
public:
    PulseServer();
    ~PulseServer() { Kill(); }

    /// Runs `pactl` with these arguments, and raises when that fails.
    void Control(const std::string& arguments) const;
    void Kill();

private:
    TempDirectory home;
    pid_t process = 0;
};

}  // namespace gabblo
