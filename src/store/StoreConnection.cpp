/*
 * Takes a store from a new controller to a list of products, and tells its owner through hooks.
 * Connecting leads to a fetch, and the answer to that sets productsFetched and, on success, calls
 * productsReady. Three flags hold the state; a disconnect clears them all, so the next connected
 * event fetches afresh.
 */
#include "store/StoreConnection.h"

#include <fmt/format.h>

#include "base/BoolText.h"
#include "base/Log.h"
#include "engine/platform/AppInfo.h"
#include "sdk/Services.h"

namespace gabblo {

void StoreConnection::InitializeGamingServices() {
    StoreService& service = Services::Get().store;
    if (service.CoreState() == ServicesState::Initialized) return;
    service.InitializeCore(EnvironmentName, [](const std::optional<std::string>& error) {
        if (error) return Log::Error("[IAP] Gaming services initialization failed: {}", *error);
        Log::Info("[IAP] Gaming services initialized.");
    });
}

Task<> StoreConnection::InitializePurchasingAsync(Hooks newHooks) {
    // Stored first, because Connect passes the new controller to the listen hook.
    hooks = std::move(newHooks);
    try {
        co_await Connect();
        // The connected event may have run this handler already. Calling it only when the flag is
        // still down covers a store that answers without the event, and keeps one connection from
        // being handled twice.
        if (!isStoreConnected) HandleStoreConnected();
    } catch (const std::exception& error) {
        Log::Error("[IAP] Store initialization failed on {}: {}", platform->DisplayName(), error.what());
        // Drops the subscriptions before the controller that they were made on. With the
        // controller null, IsInitialized stays false.
        storeEvents.clear();
        storeController.reset();
    }
}

Task<> StoreConnection::Connect() {
    storeController = platform->CreateStoreController();
    // Listens before connecting, so that an event raised during the connect is not missed.
    Listen(*storeController);
    Log::Info("[IAP] Connecting to {}.", platform->DisplayName());

    const Signal answered;
    // Shared by the callback and this coroutine, so the callback still has somewhere to write if
    // the coroutine is gone by then.
    const auto failure = std::make_shared<std::optional<std::string>>();
    // The error is stored before the signal, because the coroutine reads it once it resumes.
    storeController->Connect([answered, failure](const std::optional<std::string>& error) {
        *failure = error;
        answered();
    });
    co_await answered;
    // Ends up in the catch of InitializePurchasingAsync, which logs it and drops the controller.
    if (*failure) throw std::runtime_error(**failure);
}

void StoreConnection::Listen(StoreController& store) {
    const auto on = [this](auto& event, auto handler) {
        // Binds this object as the first argument, so that a member function can serve as a
        // listener; its other parameters have to fit the event.
        storeEvents.push_back(event.Subscribe(std::bind_front(handler, this)));
    };
    on(store.storeConnected, &StoreConnection::HandleStoreConnected);
    on(store.storeDisconnected, &StoreConnection::HandleStoreDisconnected);
    on(store.productsFetched, &StoreConnection::HandleProductsFetched);
    on(store.productsFetchFailed, &StoreConnection::HandleProductsFetchFailed);
    // The owner's subscriptions join the same list, so a failed connection drops them together
    // with these.
    hooks.listen(store, storeEvents);
}

void StoreConnection::HandleStoreConnected() {
    isStoreConnected = true;
    Log::Info("[IAP] Store connected: {}.", platform->DisplayName());
    if (std::string reason; !platform->CanMakePayments(storeController.get(), reason))
        Log::Warning("[IAP] Product metadata will still be fetched, but purchases are currently disabled: {}", reason);
    FetchProducts();
}

void StoreConnection::HandleStoreDisconnected(const std::string& message) {
    // Cleared before the hook runs, so an owner that asks IsConnected from there gets false. A
    // fetch that was under way no longer blocks the next one.
    isStoreConnected = isFetchingProducts = productsFetched = false;
    hooks.disconnected();
    Log::Error("[IAP] Store disconnected: {}", message);
}

void StoreConnection::FetchProducts() {
    // A connected event that comes again while products are here or on their way asks for nothing.
    if (productsFetched || isFetchingProducts) return;
    if (catalog.Entries().empty())
        return Log::Error("[IAP] Cannot fetch products because the product catalog is empty.");

    // Raised before the request: if the answer came within the call, its handler would lower the
    // flag, and raising it afterwards would block later fetches.
    isFetchingProducts = true;
    Log::Info("[IAP] Fetching {} product(s) from {}.", catalog.Entries().size(), platform->DisplayName());
    std::vector<ProductDefinition> definitions;
    for (const IAPProductConfig& entry : catalog.Entries()) {
        Log::Info("[IAP] Product request. ProductId={}, Type={}, Package={}.", entry.productId,
                  ToString(entry.productType), AppInfo::identifier);
        // The catalogue has one id per product, which serves as both the game's id and the
        // store's.
        definitions.push_back({.id = entry.productId, .storeSpecificId = entry.productId, .type = entry.productType});
    }
    storeController->FetchProducts(definitions);
}

void StoreConnection::HandleProductsFetched(const std::vector<StoreProduct>& products) {
    isFetchingProducts = false;
    // An empty answer counts as not fetched: productsReady is not called, and a later connection
    // may ask again.
    productsFetched = !products.empty();
    Log::Info("[IAP] Fetched {} product(s) from {}.", products.size(), platform->DisplayName());
    for (const StoreProduct& product : products) {
        const std::string price = product.metadata ? product.metadata->localizedPriceString : "";
        Log::Info("[IAP] Product ready. ProductId={}, Available={}, Price={}.", product.definition.id,
                  BoolText(product.availableToPurchase), price.empty() ? "N/A" : price);
    }
    if (!productsFetched) return Log::Error("[IAP] The store returned no configured products.");
    hooks.productsReady();
}

void StoreConnection::HandleProductsFetchFailed(const std::vector<ProductDefinition>& failed,
                                                const std::string& reason) {
    // What the controller holds decides, not the list of failures: if 1 of 3 products failed and 2
    // are there, HasProducts is true. With none, a later connection may fetch again.
    const std::size_t available = storeController->GetProducts().size();
    isFetchingProducts = false;
    productsFetched = available > 0;

    std::vector<std::string> names;
    names.reserve(failed.size());
    for (const ProductDefinition& definition : failed)
        names.push_back(fmt::format("{} (store: {})", definition.id, definition.storeSpecificId));
    Log::Error("[IAP] Product fetch failed for {} product(s): {}. Products=[{}]. AvailableProducts={}", failed.size(),
               reason, fmt::join(names, ", "), available);
}

}  // namespace gabblo
