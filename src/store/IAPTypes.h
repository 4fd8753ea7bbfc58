#pragma once

#include <optional>
#include <string>

#include "sdk/StoreTypes.h"

namespace gabblo {

/// What a product is for. The game names products by role, never by their id in the store.
enum class IAPProductRole { None, RemoveAds };

enum class IAPGrantSource {
    Purchase,  ///< a new order
    Restore,   ///< an entitlement that the store reports
};

/// The member's name, or its number when it has none.
std::string ToString(IAPProductRole role);

/// One entry of the catalogue.
struct IAPProductConfig {
    IAPProductRole role = IAPProductRole::None;
    std::string productId;
    ProductType productType = ProductType::NonConsumable;
    bool enabled = true;

    bool IsValid() const;
};

/// One attempt to hand a product over.
struct IAPGrantContext {
    StoreProduct Product;
    std::optional<StoreOrder> Order;  ///< an entitlement may come without one
    IAPGrantSource Source = IAPGrantSource::Purchase;
    IAPProductRole Role = IAPProductRole::None;

    const std::string& ProductId() const { return Product.definition.id; }
    std::optional<std::string> TransactionId() const;
};

struct IAPEntitlementContext {
    StoreProduct Product;
    EntitlementStatus Status = EntitlementStatus::Unknown;
    IAPProductRole Role = IAPProductRole::None;

    const std::string& ProductId() const { return Product.definition.id; }
};

/// Bought once and then owned.
inline bool IsDurable(const StoreProduct& product) {
    return product.definition.type != ProductType::Consumable;
}

}  // namespace gabblo
