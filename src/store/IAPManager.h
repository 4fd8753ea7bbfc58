#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "store/ProductGrants.h"
#include "store/StoreConnection.h"

namespace gabblo {

/// The game's only door to the store. It sells one product at a time, and confirms an order only once its product has
/// been granted: until then the store keeps delivering it. Owned products are granted again at every start and on
/// restore. Main thread only.
class IAPManager : public Component {
public:
    /// The first copy, which outlives its scene. Empty until a scene places one.
    static inline Handle<IAPManager> instance;

    static inline Event<> OnProductsReady;
    static inline GrantEvent OnProductGranted;
    static inline Event<const IAPEntitlementContext&> OnEntitlementChanged;

    /// An enabled manager answers it with `RestorePurchases`.
    static inline Event<> OnRestore;

    /// Used only when the configuration has no products.
    std::vector<IAPProductConfig> productCatalog;

    static void RegisterProductGrantHandler(IAPProductRole role, IAPGrantHandler handler);
    static void UnregisterProductGrantHandler(IAPProductRole role, IAPGrantHandler handler);

    /// `onFailure` comes at once when the purchase cannot start; otherwise one of the two comes when the store answers,
    /// however late. A deferred purchase fails, and is granted without a callback if it goes through later.
    void BuyProduct(IAPProductRole role, Action onSuccess, Action onFailure);
    void RestorePurchases();

    bool IsInitialized() const { return connection.IsInitialized(); }
    std::string ActivePlatformName() const { return connection.Platform().DisplayName(); }

    /// `None` while idle.
    IAPProductRole ActivePurchaseRole() const { return purchase.role; }
    bool IsPurchaseInProgress() const { return purchase.role != IAPProductRole::None; }
    bool IsProductPurchaseInProgress(IAPProductRole role) const { return purchase.role == role; }

    std::optional<StoreProduct> GetProduct(IAPProductRole role) const;
    std::optional<StoreProduct> GetProductById(const std::string& productId) const;

    /// The store's own price text; `fallback` when there is none or the device is offline.
    std::string GetPriceCountry(IAPProductRole role, std::string fallback) const;

    // Null when it is not in the catalogue.
    const IAPProductConfig* TryGetProductConfig(IAPProductRole role) const { return catalog.Find(role); }
    const IAPProductConfig* TryGetProductConfigById(std::string_view id) const { return catalog.Find(id); }
    ProductType GetProductType(IAPProductRole role) const;

    /// What the store last reported in this run.
    EntitlementStatus GetEntitlementStatus(IAPProductRole role) const;
    bool HasEntitlement(IAPProductRole role) const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { restoreRequests.Reset(); }
    void OnDestroy() override;

private:
    struct Purchase {
        IAPProductRole role = IAPProductRole::None;
        Action buyComplete;
        Action purchaseFail;
    };

    void BuildProductCatalogIndex();
    void Listen(StoreController& store, std::vector<Subscription>& subscriptions);
    StoreController& Store() const { return *connection.Controller(); }

    void CheckOwnedProducts();
    void HandlePurchasesFetched(const StoreOrders& orders);
    void HandlePurchasesFetchFailed(const std::string& message);
    void HandleEntitlementChecked(const Entitlement& entitlement);
    void InvokeEntitlementChanged(const StoreProduct& product, EntitlementStatus status);

    void StartPurchase(const IAPProductConfig& entry);
    void HandlePurchasePending(const StoreOrder& order);
    void HandlePurchaseConfirmed(const StoreOrder& order);
    void HandlePurchaseFailed(const StoreOrder& order);
    void HandlePurchaseDeferred(const StoreOrder& order);
    std::string ProductIdOf(const StoreOrder& order) const;
    bool IsInFlight(const std::string& productId) const;
    void EndPurchase(bool succeeded);

    GrantResult GrantProduct(const StoreProduct& product, const std::optional<StoreOrder>& order,
                             IAPGrantSource source);
    void TrackAndConfirmPurchase(const StoreOrder& order, const StoreProduct& product);

    GameProductCatalog catalog;
    StoreConnection connection{catalog};
    ProductGrants grants{OnProductGranted};
    Purchase purchase;
    std::map<std::string, EntitlementStatus> entitlementStatusByProductId;
    Subscription restoreRequests;
};

}  // namespace gabblo
