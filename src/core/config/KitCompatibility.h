#pragma once

#include <string_view>
#include <vector>

#include "core/config/ConfigurationTypes.h"

namespace gabblo {

/// The first five are the baseline that every record must list.
enum class GameCapability {
    Max = 1,
    Admob,
    Adjust,
    AppsFlyer,
    Iap,
    IapCustom = 101,
    IapCustom2,
    IaaRevenue,
    IaaRevenue2,
    NativeFormatDefaults
};

/// What the service kit demands of the configuration, and which optional features it has. Errors are `DataError`s.
struct KitCompatibility {
    int protocol = 1;
    int minimumContract = 1;
    std::vector<int> capabilities;

    /// A text that is no such record counts as an incompatible one.
    static KitCompatibility Parse(std::string_view text);

    bool Supports(GameCapability capability) const;
    void RequireCompatible() const;

    /// The block with every optional value that is blank, switched off or unsupported put back to its default.
    PlatformSnapshot Restrict(PlatformData platform) const;
};

}  // namespace gabblo
