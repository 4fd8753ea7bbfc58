#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The records of the in-app purchasing service.
namespace gabblo {

enum class ProductType { Consumable, NonConsumable, Subscription, Unknown };

enum class EntitlementStatus { Unknown, NotEntitled, EntitledUntilConsumed, EntitledButNotFinished, FullyEntitled };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};

// The members' names, as logs print them.
std::string_view ToString(ProductType type);
std::string_view ToString(EntitlementStatus status);
std::string_view ToString(PurchaseFailureReason reason);

struct ProductDefinition {
    std::string id;
    std::string storeSpecificId;
    ProductType type = ProductType::NonConsumable;
};

struct ProductMetadata {
    double localizedPrice = 0;
    std::string localizedPriceString;
    std::string isoCurrencyCode;
};

struct StoreProduct {
    ProductDefinition definition;
    std::optional<ProductMetadata> metadata;
    bool availableToPurchase = false;
};

struct OrderInfo {
    std::string TransactionID;
    std::string Receipt;  ///< JSON whose "Payload" text is JSON whose "json" text is JSON with the "purchaseToken"
};

struct StoreOrder {
    /// A pending order is paid for, and is delivered again in later runs until it is confirmed.
    enum class State { Pending, Confirmed, Failed, Deferred };

    State state = State::Pending;
    std::vector<StoreProduct> cart;
    OrderInfo info;
    PurchaseFailureReason failureReason = PurchaseFailureReason::Unknown;  ///< of a failed order
    std::string details;                                                   ///< of a failed order

    /// Null for an empty cart.
    const StoreProduct* FirstProduct() const { return cart.empty() ? nullptr : &cart.front(); }
};

struct StoreOrders {
    std::vector<StoreOrder> confirmed;
    std::vector<StoreOrder> pending;
};

struct Entitlement {
    std::optional<StoreProduct> product;
    EntitlementStatus status = EntitlementStatus::Unknown;
    std::optional<StoreOrder> order;
    std::string errorMessage;  ///< empty when there is none
};

}  // namespace gabblo
