#pragma once

#include <cstdint>
#include <string>

namespace gabblo {

/// One paid event of the in-house native-ad SDK. The bridges and their facade all use this one record.
struct AdsRevenueInfo {
    std::string AdPlatform;
    std::string AdFormat;
    std::string AdUnitId;
    std::int64_t ValueMicros = 0;  ///< millionths of the currency unit
    std::string CurrencyCode;
    bool operator==(const AdsRevenueInfo&) const = default;
};

}  // namespace gabblo
