/*
 * Writes the route's log lines while the debug switch is on, and shortens ad unit ids for them.
 */
#include "ads/native/RouteLog.h"

#include <algorithm>

#include "base/Text.h"
#include "core/config/RemoteConfig.h"

namespace gabblo {

void WriteKoviRouteLine(std::string_view message) {
    // The text has already been formatted by LogKoviRoute, so its arguments are evaluated even
    // with the switch off.
    if (RemoteConfig::enable_show_debug) Log::Info("[KoviAdsRoute] {}", message);
}

std::string MaskAdUnitId(std::string_view adUnitId) {
    constexpr std::size_t visible = 6;
    // Decoding first makes the cut count characters, not bytes. "abcdefgh" gives "***cdefgh"; an
    // id of six or fewer is shown whole, as the minimum keeps the subtraction from wrapping below
    // zero.
    const std::u32string id = Text::Decode(Text::Trim(adUnitId));
    return id.empty() ? "<empty>" : "***" + Text::Encode(id.substr(id.size() - std::min(id.size(), visible)));
}

}  // namespace gabblo
