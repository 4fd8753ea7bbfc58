#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "store/IAPTypes.h"

namespace gabblo {

/// The products on sale, each with an id and a role of its own.
class GameProductCatalog {
public:
    /// The configuration's product list as it stands, unchecked. Raises while no configuration is published.
    static std::vector<IAPProductConfig> Read();

    GameProductCatalog() = default;

    /// Leaves out disabled entries and, with an error each, invalid ones and the later of two duplicates.
    explicit GameProductCatalog(std::span<const IAPProductConfig> candidates);

    const std::vector<IAPProductConfig>& Entries() const { return entries; }

    // Null when there is none.
    const IAPProductConfig* Find(IAPProductRole role) const;
    const IAPProductConfig* Find(std::string_view productId) const;

private:
    std::vector<IAPProductConfig> entries;
};

}  // namespace gabblo
