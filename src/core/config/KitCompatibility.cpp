/*
 * Reads what the service kit declares about itself, decides whether it fits this game, and resets
 * the optional values that it cannot use. `Restrict` does not check compatibility itself, so
 * `RequireCompatible` comes before it.
 */
#include "core/config/KitCompatibility.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/JsonRecord.h"
#include "base/Text.h"
#include "core/config/GameConfiguration.h"

namespace gabblo {
namespace {

using enum GameCapability;

constexpr char incompatibleContract[] = "Qorv kit requires an incompatible game-config contract.";

}  // namespace

KitCompatibility KitCompatibility::Parse(std::string_view text) {
    try {
        const JsonRecord json = JsonRecord::Parse(text, GameConfiguration::CompatibilityResource);
        KitCompatibility record;
        // Absent numbers keep their defaults of 1, which pass `RequireCompatible`. An absent
        // capability list stays empty and fails there.
        record.protocol = json.Get("protocol", record.protocol);
        record.minimumContract = json.Get("minimumContract", record.minimumContract);
        if (const auto list = json.Find("capabilities")) record.capabilities = list->AsList<int>();
        return record;
    } catch (const DataError&) {
        // Malformed text and members of a wrong type end in the same message; the parser's own
        // detail is dropped.
        throw DataError(incompatibleContract);
    }
}

bool KitCompatibility::Supports(GameCapability capability) const {
    // Capabilities are compared as plain numbers, so a record may list ones that the enum does not
    // know.
    return std::ranges::count(capabilities, static_cast<int>(capability)) > 0;
}

void KitCompatibility::RequireCompatible() const {
    // With `ContractVersion` at 10, a minimum of 1 to 10 passes and 11 is refused.
    if (protocol != 1 || minimumContract < 1 || minimumContract > GameConfiguration::ContractVersion) {
        throw DataError(incompatibleContract);
    }
    for (const GameCapability capability : {Max, Admob, Adjust, AppsFlyer, Iap}) {
        if (Supports(capability)) continue;
        throw DataError(fmt::format("Qorv kit is missing a baseline capability: {}", static_cast<int>(capability)));
    }
}

PlatformSnapshot KitCompatibility::Restrict(PlatformData platform) const {
    const AdmobData defaults;
    for (const auto ids : {&AdmobData::RemoteNativeCollapse1Ids, &AdmobData::RemoteNativeCollapse2Ids,
                           &AdmobData::RemoteNativeIconIds, &AdmobData::RemoteNativeInSceneIds}) {
        // A blank id list falls back to the built-in one even when the kit supports the format.
        if (!Supports(NativeFormatDefaults) || Text::IsBlank(platform.Admob.*ids)) platform.Admob.*ids = defaults.*ids;
    }

    const auto limit = [this](EventData& event, GameCapability capability) {
        // An event that is switched off loses its token too, even if the kit supports it.
        if (!event.Enabled || !Supports(capability)) event = {};
    };
    limit(platform.Adjust.IapCustom, IapCustom);
    limit(platform.Adjust.IapCustom2, IapCustom2);
    limit(platform.Adjust.IaaRevenue, IaaRevenue);
    limit(platform.Adjust.IaaRevenue2, IaaRevenue2);
    return platform;
}

}  // namespace gabblo
