/*
 * Carries a purchase from request to confirmed order and tracks what the store says is owned.
 * `OnStart` connects; once products are ready, fetching the purchases leads to an entitlement
 * check for each catalog product the store knows, and the answer may grant it again. `BuyProduct`
 * records the buyer in `purchase`, and a pending, failed or deferred order, or a lost connection,
 * ends it through `EndPurchase`. Both paths grant through `GrantProduct`, and an order is
 * confirmed only after the result `Granted`.
 */
#include "store/IAPManager.h"

#include "base/BoolText.h"
#include "base/Log.h"
#include "core/analytics/TrackingIAPEvent.h"
#include "core/events/EventDispatcher.h"
#include "core/save/DataManager.h"
#include "net/Network.h"

namespace gabblo {
namespace {

// Owned products are granted again at later starts, so this must stay harmless when the mark is
// already set.
void HandleRemoveAdsGranted(const IAPGrantContext&) {
    DataManager& data = *DataManager::Instance();
    data.IAPPref().MarkRemovedAd();
    const bool saved = data.OnSaveData();
    EventDispatcher::Dispatch<EventDefine::OnRemovedAds>();

    // The ads are gone for this run either way, but the store must keep the order until it is on disk.
    if (!saved) throw GrantNotKept("The save data could not be written.");
}

std::string OrNone(const std::string& text) {
    return text.empty() ? "None" : text;
}

}  // namespace

void IAPManager::RegisterProductGrantHandler(IAPProductRole role, IAPGrantHandler handler) {
    ProductGrants::Register(role, handler);
}

void IAPManager::UnregisterProductGrantHandler(IAPProductRole role, IAPGrantHandler handler) {
    ProductGrants::Unregister(role, handler);
}

void IAPManager::OnCreate() {
    // A later copy gives way before it registers anything. It is disabled first, so that it does
    // not answer `OnRestore` beside the kept one while its removal is under way.
    if (instance) {
        SetEnabled(false);
        return Owner().Destroy();
    }
    instance = this;
    Owner().KeepAcrossScenes();
    BuildProductCatalogIndex();
    RegisterProductGrantHandler(IAPProductRole::RemoveAds, HandleRemoveAdsGranted);
}

void IAPManager::OnEnable() {
    restoreRequests = OnRestore.Subscribe([this] { RestorePurchases(); });
}

void IAPManager::OnStart() {
    StoreConnection::InitializeGamingServices();
    Run(connection.InitializePurchasingAsync({
        .listen = std::bind_front(&IAPManager::Listen, this),
        .productsReady =
            [this] {
                // Guarded, so that a listener that throws cannot keep the check of owned products
                // from running.
                Log::Guarded([] { OnProductsReady.Raise(); });
                CheckOwnedProducts();
            },
        .disconnected = [this] { EndPurchase(false); },
    }));
}

void IAPManager::OnDestroy() {
    // The handlers are shared by all copies. A duplicate on its way out must not remove the one
    // that the kept copy registered.
    if (instance == this) UnregisterProductGrantHandler(IAPProductRole::RemoveAds, HandleRemoveAdsGranted);
}

void IAPManager::BuildProductCatalogIndex() {
    // This raises without a published configuration, so one must be in place before the manager is
    // created.
    const std::vector<IAPProductConfig> configured = GameProductCatalog::Read();
    // The choice looks at the unfiltered list: a configuration whose entries are all disabled is
    // not empty, and gives an empty catalog, not the fallback.
    catalog = GameProductCatalog(configured.empty() ? productCatalog : configured);
}

// The handlers are bound to `this`, so the subscriptions handed back must end before the manager
// does.
void IAPManager::Listen(StoreController& store, std::vector<Subscription>& subscriptions) {
    const auto on = [&](auto& event, auto handler) {
        subscriptions.push_back(event.Subscribe(std::bind_front(handler, this)));
    };
    on(store.purchasesFetched, &IAPManager::HandlePurchasesFetched);
    on(store.purchasesFetchFailed, &IAPManager::HandlePurchasesFetchFailed);
    on(store.entitlementChecked, &IAPManager::HandleEntitlementChecked);
    on(store.purchasePending, &IAPManager::HandlePurchasePending);
    on(store.purchaseConfirmed, &IAPManager::HandlePurchaseConfirmed);
    on(store.purchaseFailed, &IAPManager::HandlePurchaseFailed);
    on(store.purchaseDeferred, &IAPManager::HandlePurchaseDeferred);
}

std::optional<StoreProduct> IAPManager::GetProduct(IAPProductRole role) const {
    const IAPProductConfig* entry = catalog.Find(role);
    return entry ? GetProductById(entry->productId) : std::nullopt;
}

std::optional<StoreProduct> IAPManager::GetProductById(const std::string& productId) const {
    // `Store()` dereferences the controller without a test, so the test has to come first here.
    return connection.Controller() ? Store().GetProductById(productId) : std::nullopt;
}

std::string IAPManager::GetPriceCountry(IAPProductRole role, std::string fallback) const {
    // While offline, even a price the store has already delivered is passed over.
    if (Network::Current().GetReachability() == Reachability::NotReachable) return fallback;
    const std::optional<StoreProduct> product = GetProduct(role);
    if (!product || !product->metadata || product->metadata->localizedPriceString.empty()) return fallback;
    return product->metadata->localizedPriceString;
}

ProductType IAPManager::GetProductType(IAPProductRole role) const {
    const IAPProductConfig* entry = catalog.Find(role);
    return entry ? entry->productType : ProductType::Unknown;
}

EntitlementStatus IAPManager::GetEntitlementStatus(IAPProductRole role) const {
    const IAPProductConfig* entry = catalog.Find(role);
    // An id enters the map with its first answered check, so `Unknown` also stands for a product
    // not yet asked about.
    if (!entry || !entitlementStatusByProductId.contains(entry->productId)) return EntitlementStatus::Unknown;
    return entitlementStatusByProductId.at(entry->productId);
}

bool IAPManager::HasEntitlement(IAPProductRole role) const {
    const EntitlementStatus status = GetEntitlementStatus(role);
    // The two unfinished states count as owned too, so this can be true before the order is
    // confirmed.
    return status != EntitlementStatus::Unknown && status != EntitlementStatus::NotEntitled;
}

void IAPManager::RestorePurchases() {
    // The platforms use the controller without a null test, so nothing may be passed on before the
    // store is ready.
    if (!IsInitialized()) return Log::Warning("[IAP] Restore skipped because the store is not initialized.");
    // The name is copied into the callback, which therefore does not need the manager when the
    // store answers late.
    const auto onFailure = [name = ActivePlatformName()](const std::string& error) {
        Log::Error("[IAP] Restore failed on {}: {}", name, error);
    };
    connection.Platform().RestorePurchases(connection.Controller(), onFailure);
}

void IAPManager::CheckOwnedProducts() {
    if (connection.IsConnected()) Store().FetchPurchases();
}

void IAPManager::HandlePurchasesFetched(const StoreOrders& orders) {
    Log::Info("[IAP] Existing purchases fetched. Confirmed={}, Pending={}.", orders.confirmed.size(),
              orders.pending.size());
    // Goes through the catalog, not the fetched orders, so that a product no longer owned is
    // reported as well and its grant forgotten.
    for (const IAPProductConfig& entry : catalog.Entries()) {
        if (const std::optional<StoreProduct> product = GetProductById(entry.productId))
            Store().CheckEntitlement(*product);
    }
}

void IAPManager::HandlePurchasesFetchFailed(const std::string& message) {
    Log::Error("[IAP] Purchase fetch failed: {}", message);
}

void IAPManager::HandleEntitlementChecked(const Entitlement& entitlement) {
    if (!entitlement.product)
        return Log::Error("[IAP] Entitlement check failed without a product: {}", entitlement.errorMessage);

    const StoreProduct& product = *entitlement.product;
    const std::optional<StoreOrder>& order = entitlement.order;
    // Stored before the listeners are told, so that one which calls `HasEntitlement` sees the new
    // answer.
    entitlementStatusByProductId[product.definition.id] = entitlement.status;
    Log::Info("[IAP] Entitlement checked. Product={}, Type={}, Status={}, Error={}.", product.definition.id,
              ToString(product.definition.type), ToString(entitlement.status), OrNone(entitlement.errorMessage));
    InvokeEntitlementChanged(product, entitlement.status);

    switch (entitlement.status) {
        case EntitlementStatus::EntitledUntilConsumed:
        case EntitlementStatus::EntitledButNotFinished:
            // A pending order here was paid for but not confirmed, as when the game stopped
            // between the two. Granting it again and then confirming completes it; with no order,
            // or one in another state, the grant is all that happens.
            if (GrantProduct(product, order, IAPGrantSource::Restore) == GrantResult::Granted && order &&
                order->state == StoreOrder::State::Pending)
                TrackAndConfirmPurchase(*order, product);
            break;
        case EntitlementStatus::FullyEntitled:
            // Other kinds are passed over, since this status can be reported at every start and
            // would hand them out each time.
            if (IsDurable(product)) GrantProduct(product, order, IAPGrantSource::Restore);
            break;
        case EntitlementStatus::NotEntitled: grants.Forget(product.definition.id); break;
        case EntitlementStatus::Unknown: break;
    }
}

void IAPManager::InvokeEntitlementChanged(const StoreProduct& product, EntitlementStatus status) {
    const std::string& id = product.definition.id;
    const IAPProductConfig* entry = catalog.Find(id);
    if (!entry) return Log::Error("[IAP] Cannot publish entitlement for unknown product '{}'.", id);
    // Whatever a listener throws stops here, because the grant in `HandleEntitlementChecked` is
    // still to come.
    try {
        OnEntitlementChanged.Raise({.Product = product, .Status = status, .Role = entry->role});
    } catch (const std::exception& error) {
        Log::Error("[IAP] Entitlement listener failed for {}: {}", id, error.what());
    }
}

void IAPManager::BuyProduct(IAPProductRole role, Action onSuccess, Action onFailure) {
    const IAPProductConfig* entry = catalog.Find(role);
    if (!entry) {
        Log::Error("[IAP] Purchase skipped. Product role '{}' is not in the catalog.", ToString(role));
        return Invoke(onFailure);
    }
    // Tested before `purchase` is overwritten; otherwise the first buyer's callbacks would be
    // dropped without a call.
    if (IsPurchaseInProgress()) {
        Log::Warning("[IAP] Purchase skipped because '{}' is already in progress.", ToString(purchase.role));
        return Invoke(onFailure);
    }
    // Must be set before the store is asked, as `IsInFlight` recognises the answer by this role.
    purchase = {.role = role, .buyComplete = std::move(onSuccess), .purchaseFail = std::move(onFailure)};
    StartPurchase(*entry);
}

void IAPManager::StartPurchase(const IAPProductConfig& entry) {
    const std::optional<StoreProduct> product = GetProductById(entry.productId);
    const bool available = product && product->availableToPurchase;
    std::string paymentError;
    // Worked out even when the purchase is already impossible, so that the log below can report
    // each condition. The controller may be null here, which `CanMakePayments` has to accept.
    const bool canPay = connection.Platform().CanMakePayments(connection.Controller().get(), paymentError);

    if (IsInitialized() && available && canPay) {
        Log::Info("[IAP] Starting purchase. ProductId={}, Store={}.", entry.productId, ActivePlatformName());
        return Store().PurchaseProduct(*product);
    }
    Log::Error(
        "[IAP] Purchase skipped. Role={}, ProductId={}, Connected={}, ProductsFetched={}, ProductFound={}, "
        "Available={}, CanMakePayments={}, PaymentError={}.",
        ToString(entry.role), entry.productId, BoolText(connection.IsConnected()), BoolText(connection.HasProducts()),
        BoolText(product.has_value()), BoolText(available), BoolText(canPay), OrNone(paymentError));
    // `BuyProduct` has already marked the purchase as running; unless it is ended here, all later
    // ones would be refused.
    EndPurchase(false);
}

void IAPManager::HandlePurchasePending(const StoreOrder& order) {
    const StoreProduct* product = order.FirstProduct();
    if (!product) return Log::Error("[IAP] Pending order does not contain a product.");

    // An order can also arrive with no buyer waiting, such as a deferred one that has gone
    // through. It is granted and confirmed all the same, but no callback runs.
    const bool inFlight = IsInFlight(product->definition.id);
    const GrantResult granted = GrantProduct(*product, order, IAPGrantSource::Purchase);
    // The player has it even when it is not kept yet; the order waits, and is paid for once.
    if (inFlight) EndPurchase(granted != GrantResult::Failed);
    // Any other result leaves the order open at the store and out of the purchase tracking, so a
    // later delivery that succeeds is tracked then.
    if (granted == GrantResult::Granted) TrackAndConfirmPurchase(order, *product);
}

void IAPManager::HandlePurchaseConfirmed(const StoreOrder& order) {
    const StoreProduct* product = order.FirstProduct();
    // A failed confirmation comes through this same event and is told apart by its state. What was
    // granted is not taken back.
    if (order.state == StoreOrder::State::Failed) {
        Log::Error("[IAP] Purchase confirmation failed for {}: {} - {}", product ? product->definition.id : "",
                   ToString(order.failureReason), order.details);
    } else if (product && IsDurable(*product)) {
        // Refreshes the recorded status, which would otherwise still be the one from before the
        // purchase.
        Store().CheckEntitlement(*product);
    }
}

void IAPManager::HandlePurchaseFailed(const StoreOrder& order) {
    const std::string id = ProductIdOf(order);
    Log::Error("[IAP] Purchase failed for {}: {} - {}", id, ToString(order.failureReason), order.details);
    // A failure that concerns another product must not end the purchase the player is waiting for.
    if (IsInFlight(id)) EndPurchase(false);
}

void IAPManager::HandlePurchaseDeferred(const StoreOrder& order) {
    const std::string id = ProductIdOf(order);
    Log::Info("[IAP] Purchase deferred for {}.", id);
    // Keeping the purchase open would block all others for as long as the payment waits. If it
    // goes through, the order arrives in `HandlePurchasePending`.
    if (IsInFlight(id)) EndPurchase(false);
}

// An order that names no product is taken to be the one in flight.
std::string IAPManager::ProductIdOf(const StoreOrder& order) const {
    if (const StoreProduct* product = order.FirstProduct()) return product->definition.id;
    const IAPProductConfig* entry = catalog.Find(purchase.role);
    return entry ? entry->productId : "";
}

// One purchase runs at a time and roles are unique in the catalog, so comparing roles is enough.
bool IAPManager::IsInFlight(const std::string& productId) const {
    const IAPProductConfig* entry = catalog.Find(productId);
    return entry && entry->role == purchase.role;
}

// Idle first, so that the callback may buy again; and whatever it raises, a granted order is still confirmed.
void IAPManager::EndPurchase(bool succeeded) {
    // A disconnect can bring this about while idle; the exchange then yields an empty `Purchase`.
    const Purchase ended = std::exchange(purchase, {});
    Log::Guarded([&] { Invoke(succeeded ? ended.buyComplete : ended.purchaseFail); });
}

GrantResult IAPManager::GrantProduct(const StoreProduct& product, const std::optional<StoreOrder>& order,
                                     IAPGrantSource source) {
    // Handlers are registered by role, and the catalog is what links the store's id to one.
    if (const IAPProductConfig* entry = catalog.Find(product.definition.id))
        return grants.Grant({.Product = product, .Order = order, .Source = source, .Role = entry->role});

    // The message, in Vietnamese, asks for the product to be added to the catalog and says that
    // the order stays unconfirmed until the store delivers it again.
    Log::Error("[IAP] Không thể cấp sản phẩm lạ '{}'. Thêm sản phẩm vào catalog; không confirm, chờ store giao lại.",
               product.definition.id);
    return GrantResult::Failed;
}

// Call this only after a grant that was kept: once confirmed, the order is no longer delivered
// again, and a lost grant could not be made up from it.
void IAPManager::TrackAndConfirmPurchase(const StoreOrder& order, const StoreProduct& product) {
    TrackingIAPEvent::TrackPurchase(&order, &product);
    Store().ConfirmPurchase(order);
}

}  // namespace gabblo
