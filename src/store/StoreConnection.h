#pragma once

#include <memory>
#include <vector>

#include "base/Action.h"
#include "engine/flow/Task.h"
#include "sdk/StoreService.h"
#include "store/GameProductCatalog.h"
#include "store/IAPPlatform.h"

namespace gabblo {

/// Connects to a platform's store, and fetches the catalogue's products each time the connection comes up.
class StoreConnection {
public:
    struct Hooks {
        /// Subscribes to a new controller, for as long as that is kept.
        std::function<void(StoreController&, std::vector<Subscription>&)> listen;
        Action productsReady;
        Action disconnected;
    };

    static constexpr char EnvironmentName[] = "production";

    explicit StoreConnection(const GameProductCatalog& catalog) : catalog(catalog) {}

    /// Only logs how it went: purchasing does not depend on it.
    static void InitializeGamingServices();

    /// Call it once. A failure is logged, and final for this run.
    Task<> InitializePurchasingAsync(Hooks newHooks);

    bool IsConnected() const { return isStoreConnected; }
    bool HasProducts() const { return productsFetched; }
    bool IsInitialized() const { return isStoreConnected && productsFetched && storeController; }

    const IIAPPlatform& Platform() const { return *platform; }

    /// Null before connecting and after that has failed.
    const std::shared_ptr<StoreController>& Controller() const { return storeController; }

private:
    Task<> Connect();
    void Listen(StoreController& store);
    void HandleStoreConnected();
    void HandleStoreDisconnected(const std::string& message);
    void FetchProducts();
    void HandleProductsFetched(const std::vector<StoreProduct>& products);
    void HandleProductsFetchFailed(const std::vector<ProductDefinition>& failed, const std::string& reason);

    const GameProductCatalog& catalog;
    const std::unique_ptr<IIAPPlatform> platform = IAPPlatformFactory::Create();
    Hooks hooks;
    std::shared_ptr<StoreController> storeController;
    std::vector<Subscription> storeEvents;
    bool isStoreConnected = false;
    bool isFetchingProducts = false;
    bool productsFetched = false;
};

}  // namespace gabblo
