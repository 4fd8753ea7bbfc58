#pragma once

#include <string_view>

#include "base/Event.h"

namespace gabblo::Log {

/// Hears every line that is written, on the thread that writes it. The listener must not log.
Subscription Listen(std::function<void(std::string_view line)> listener);

}  // namespace gabblo::Log
