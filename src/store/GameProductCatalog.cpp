/*
 * Turns the configuration's product list into a lookup by role or by id. `Read` only converts the
 * fields; the constructor does the checking, calling `Find` on the entries accepted so far, so the
 * first of two duplicates stays.
 */
#include "store/GameProductCatalog.h"

#include <algorithm>

#include "base/Log.h"
#include "core/config/GameConfiguration.h"

namespace gabblo {

std::vector<IAPProductConfig> GameProductCatalog::Read() {
    std::vector<IAPProductConfig> products;
    for (const ProductSnapshot& product : GameConfiguration::Current().Products) {
        products.push_back({.role = static_cast<IAPProductRole>(product.Role),
                            .productId = product.ProductId,
                            .productType = static_cast<ProductType>(product.Kind),
                            .enabled = product.Enabled});
    }
    return products;
}

GameProductCatalog::GameProductCatalog(std::span<const IAPProductConfig> candidates) {
    for (const IAPProductConfig& entry : candidates) {
        // Skipped before any check, so a disabled entry logs nothing and does not take its id or
        // role from a later one.
        if (!entry.enabled) continue;
        if (!entry.IsValid()) {
            Log::Error("[IAP] Ignoring an invalid product catalog entry.");
        } else if (Find(entry.productId)) {
            Log::Error("[IAP] Duplicate product ID: {}.", entry.productId);
        } else if (Find(entry.role)) {
            Log::Error("[IAP] Duplicate product role: {}.", ToString(entry.role));
        } else {
            entries.push_back(entry);
        }
    }
}

// The pointer leads into `entries`, so it must not be kept past the catalog's life or the
// assignment of another catalog to it.
const IAPProductConfig* GameProductCatalog::Find(IAPProductRole role) const {
    const auto found = std::ranges::find(entries, role, &IAPProductConfig::role);
    return found == entries.end() ? nullptr : &*found;
}

const IAPProductConfig* GameProductCatalog::Find(std::string_view productId) const {
    const auto found = std::ranges::find(entries, productId, &IAPProductConfig::productId);
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace gabblo
