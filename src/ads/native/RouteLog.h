#pragma once

#include <string>
#include <string_view>

#include "base/BoolText.h"
#include "base/Log.h"

// The native route's debug log. Callable from any thread.
namespace gabblo {

/// Written only while the remote switch `enable_show_debug` is on.
void WriteKoviRouteLine(std::string_view message);

template <class... Args>
void LogKoviRoute(fmt::format_string<Args...> format, Args&&... args) {
    WriteKoviRouteLine(fmt::format(format, std::forward<Args>(args)...));
}

/// Only its last six characters, so that logs do not give ad units away.
std::string MaskAdUnitId(std::string_view adUnitId);

}  // namespace gabblo
