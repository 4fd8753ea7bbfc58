/*
 * Turns the store's enum values into the names that logs print, each looked up by the enumerator's
 * number in a table kept in the enum's order.
 */
#include "sdk/StoreTypes.h"

namespace gabblo {

std::string_view ToString(ProductType type) {
    // Subscription is 2, so it reads names[2]; a new enumerator needs its name at the same
    // position.
    constexpr std::string_view names[] = {"Consumable", "NonConsumable", "Subscription", "Unknown"};
    return names[static_cast<int>(type)];
}

std::string_view ToString(EntitlementStatus status) {
    // Unknown comes first here, at 0, and last in the other two.
    constexpr std::string_view names[] = {"Unknown", "NotEntitled", "EntitledUntilConsumed", "EntitledButNotFinished",
                                          "FullyEntitled"};
    return names[static_cast<int>(status)];
}

std::string_view ToString(PurchaseFailureReason reason) {
    constexpr std::string_view names[] = {"PurchasingUnavailable",
                                          "ExistingPurchasePending",
                                          "ProductUnavailable",
                                          "UserCancelled",
                                          "PaymentDeclined",
                                          "DuplicateTransaction",
                                          "Unknown"};
    return names[static_cast<int>(reason)];
}

}  // namespace gabblo
