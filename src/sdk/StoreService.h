#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "sdk/StoreTypes.h"

// The in-app purchasing service. It is called on the main thread, and its events and completions come there, in a later
// frame.
namespace gabblo {

/// Gets the error's text, or none on success.
using StoreCompletion = std::function<void(const std::optional<std::string>& error)>;

class StoreController {
public:
    virtual ~StoreController() = default;

    /// `storeConnected` may come before the completion, or not at all.
    virtual void Connect(StoreCompletion onComplete) = 0;

    /// Answered by `productsFetched` or `productsFetchFailed`.
    virtual void FetchProducts(const std::vector<ProductDefinition>& definitions) = 0;
    virtual std::optional<StoreProduct> GetProductById(const std::string& id) const = 0;
    virtual std::vector<StoreProduct> GetProducts() const = 0;

    /// Answered by `purchasesFetched` or `purchasesFetchFailed`.
    virtual void FetchPurchases() = 0;

    /// Answered by `entitlementChecked`.
    virtual void CheckEntitlement(const StoreProduct& product) = 0;

    /// Answered by `purchasePending`, `purchaseFailed` or `purchaseDeferred`, whenever the player has decided.
    virtual void PurchaseProduct(const StoreProduct& product) = 0;

    /// Answered by `purchaseConfirmed`.
    virtual void ConfirmPurchase(const StoreOrder& pendingOrder) = 0;

    /// A failure may come with an empty text.
    virtual void RestoreTransactions(StoreCompletion onComplete) = 0;

    Event<> storeConnected;
    Event<const std::string&> storeDisconnected;  ///< with a message
    Event<const std::vector<StoreProduct>&> productsFetched;
    Event<const std::vector<ProductDefinition>&, const std::string&> productsFetchFailed;  ///< which, and why
    Event<const StoreOrders&> purchasesFetched;
    Event<const std::string&> purchasesFetchFailed;  ///< with a message
    Event<const Entitlement&> entitlementChecked;
    Event<const StoreOrder&> purchasePending;
    Event<const StoreOrder&> purchaseConfirmed;  ///< with a failed order when the confirmation failed
    Event<const StoreOrder&> purchaseFailed;
    Event<const StoreOrder&> purchaseDeferred;
};

enum class ServicesState { Uninitialized, Initializing, Initialized };

class StoreService {
public:
    virtual ~StoreService() = default;

    // The services core. Purchasing does not wait for it.
    virtual ServicesState CoreState() const = 0;
    virtual void InitializeCore(const std::string& environmentName, StoreCompletion onComplete) = 0;

    /// The controller of the named store, or of the default one for an empty name. May raise.
    virtual std::shared_ptr<StoreController> CreateController(const std::string& storeName) = 0;
};

}  // namespace gabblo
