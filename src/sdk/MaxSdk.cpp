/*
 * Builds an ad record from a loosely typed JSON event.
 */
#include "sdk/MaxSdk.h"

#include "base/Json.h"

namespace gabblo {

MaxAdInfo MaxAdInfo::FromEvent(const Json& event) {
    const auto revenue = event.find("revenue");
    // The checks must come before `get`, which throws on a non-number: a revenue sent as the text
    // "0.01" counts as 0.
    return {.Revenue = revenue != event.end() && revenue->is_number() ? revenue->get<double>() : 0.0,
            .NetworkName = TextMember(event, "networkName"),
            .AdUnitIdentifier = TextMember(event, "adUnitId"),
            .AdFormat = TextMember(event, "adFormat"),
            .Placement = TextMember(event, "placement")};
}

}  // namespace gabblo
