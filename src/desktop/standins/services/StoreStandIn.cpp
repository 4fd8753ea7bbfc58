/*
 * Plays both the store and its controller from a script, with the ledger as the record of what is
 * owned. Requests are logged at once and answered later on the main thread, by a completion or an
 * event. A purchase is decided by the script or by the prompt, delivered as a pending order, and
 * finished by ConfirmPurchase, which marks it confirmed or, for a consumable, removes it. Products
 * must be fetched before purchases, because orders are built from the product list.
 */
#include "desktop/standins/services/StoreStandIn.h"

#include "base/Json.h"
#include "desktop/standins/threads/WorkQueue.h"

namespace gabblo {
namespace {

using State = StoreOrder::State;

// The receipt is JSON nested as text: `Payload` is a string holding an object, whose `json` is
// again a string holding the product id and the token. A reader has to parse three times. For
// TEST.0001 the token is "token-TEST.0001".
std::string Receipt(const StoreLedger::Purchase& purchase) {
    const Json data{{"productId", purchase.productId}, {"purchaseToken", "token-" + purchase.transactionId}};
    const Json payload{{"json", DumpJson(data)}};
    return DumpJson({{"TransactionID", purchase.transactionId}, {"Payload", DumpJson(payload)}});
}

StoreOrder OrderOf(const StoreProduct& product, const StoreLedger::Purchase& purchase) {
    return {.state = purchase.confirmed ? State::Confirmed : State::Pending,
            .cart = {product},
            .info = {.TransactionID = purchase.transactionId, .Receipt = Receipt(purchase)}};
}

bool IsConsumable(const StoreProduct& product) {
    return product.definition.type == ProductType::Consumable;
}

EntitlementStatus StatusOf(const StoreProduct& product, const StoreLedger::Purchase& purchase) {
    if (purchase.confirmed) return EntitlementStatus::FullyEntitled;
    return IsConsumable(product) ? EntitlementStatus::EntitledUntilConsumed : EntitlementStatus::EntitledButNotFinished;
}

}  // namespace

// The delay is read now, but an answer that looks at the script through `this` sees it as it is
// when the answer runs.
void StoreStandIn::Answer(std::string call, Action answer) {
    calls.Add(std::move(call));
    mainThread.Post(script.answerSeconds, std::move(answer));
}

void StoreStandIn::InitializeCore(const std::string& environmentName, StoreCompletion onComplete) {
    coreState = ServicesState::Initializing;
    Answer("core " + environmentName, [this, onComplete = std::move(onComplete)] {
        coreState = script.coreError ? ServicesState::Uninitialized : ServicesState::Initialized;
        onComplete(script.coreError);
    });
}

std::shared_ptr<StoreController> StoreStandIn::CreateController(const std::string& storeName) {
    calls.Add("controller " + storeName);
    if (script.controllerError) throw std::runtime_error(*script.controllerError);
    return {std::shared_ptr<void>(), this};  // owns nothing: the stand-ins outlive the game
}

void StoreStandIn::Connect(StoreCompletion onComplete) {
    Answer("connect", [this, onComplete = std::move(onComplete)] {
        // The event comes before the completion, so its listeners have run by the time the caller
        // hears of the connection.
        if (!script.connectError && script.announcesConnection) storeConnected.Raise();
        onComplete(script.connectError);
    });
}

void StoreStandIn::FetchProducts(const std::vector<ProductDefinition>& definitions) {
    Answer("products", [this, definitions] {
        // The earlier product list survives a failed fetch.
        if (script.fetchProductsError) return productsFetchFailed.Raise(definitions, *script.fetchProductsError);
        products.clear();
        // Otherwise the fetch still succeeds, with an empty list.
        if (script.knowsProducts) {
            for (const ProductDefinition& definition : definitions)
                products.push_back({definition, script.price, script.available});
        }
        productsFetched.Raise(products);
    });
}

std::optional<StoreProduct> StoreStandIn::GetProductById(const std::string& id) const {
    for (const StoreProduct& product : products) {
        if (product.definition.id == id) return product;
    }
    return std::nullopt;
}

void StoreStandIn::FetchPurchases() {
    Answer("purchases", [this] {
        if (script.fetchPurchasesError) return purchasesFetchFailed.Raise(*script.fetchPurchasesError);
        StoreOrders orders;
        for (const StoreLedger::Purchase& purchase : ledger.Purchases()) {
            // A purchase whose product is not in the current list is left out, though it stays in
            // the ledger.
            if (const std::optional<StoreProduct> product = GetProductById(purchase.productId))
                (purchase.confirmed ? orders.confirmed : orders.pending).push_back(OrderOf(*product, purchase));
        }
        purchasesFetched.Raise(orders);
    });
}

void StoreStandIn::CheckEntitlement(const StoreProduct& product) {
    Answer("entitlement " + product.definition.id, [this, product] {
        const StoreLedger::Purchase* purchase = ledger.Find(product.definition.id);
        if (!purchase) return entitlementChecked.Raise({.product = product, .status = EntitlementStatus::NotEntitled});
        entitlementChecked.Raise({product, StatusOf(product, *purchase), OrderOf(product, *purchase)});
    });
}

void StoreStandIn::PurchaseProduct(const StoreProduct& product) {
    // The outcome is captured at the call, so a script changed during the delay affects only later
    // purchases.
    Answer("purchase " + product.definition.id, [this, product, outcome = script.purchase] {
        const StoreLedger::Purchase* owned = ledger.Find(product.definition.id);
        if (!owned) return Decide(product, outcome);
        // Paid for but not yet confirmed: the same order is delivered again under its old
        // transaction id, whatever the script's outcome.
        if (!owned->confirmed) return Deliver(product);
        Refuse(product, PurchaseFailureReason::DuplicateTransaction, "The product is already owned.");
    });
}

void StoreStandIn::AnswerPrompt(bool buy) {
    if (!prompt) return;
    // The prompt is emptied at once, not when the answer runs, so a second call in the meantime
    // does nothing.
    mainThread.Post(script.answerSeconds, [this, product = *std::exchange(prompt, std::nullopt), buy] {
        Decide(product, buy ? Script::Purchase::Approve : Script::Purchase::Cancel);
    });
}

void StoreStandIn::Decide(const StoreProduct& product, Script::Purchase outcome) {
    using enum Script::Purchase;
    switch (outcome) {
        // No event is raised here; the purchase stays open until AnswerPrompt brings it back with
        // Approve or Cancel.
        case Ask: prompt = product; break;
        case Approve: Deliver(product); break;
        case Cancel: Refuse(product, PurchaseFailureReason::UserCancelled, "The player cancelled."); break;
        case Decline: Refuse(product, PurchaseFailureReason::PaymentDeclined, "The payment was declined."); break;
        case Defer: purchaseDeferred.Raise({.state = State::Deferred, .cart = {product}}); break;
        case Silent: break;
    }
}

void StoreStandIn::Deliver(const StoreProduct& product) {
    const StoreLedger::Purchase* owned = ledger.Find(product.definition.id);
    // Only a product not yet in the ledger is added, so delivering twice does not take a second
    // order number.
    purchasePending.Raise(OrderOf(product, owned ? *owned : ledger.Add(product.definition.id)));
}

void StoreStandIn::Refuse(const StoreProduct& product, PurchaseFailureReason reason, std::string details) {
    purchaseFailed.Raise(
        {.state = State::Failed, .cart = {product}, .failureReason = reason, .details = std::move(details)});
}

void StoreStandIn::ConfirmPurchase(const StoreOrder& pendingOrder) {
    // An order with an empty cart throws here, before anything is logged or posted.
    const StoreProduct product = pendingOrder.cart.at(0);
    Answer("confirm " + product.definition.id, [this, product, order = pendingOrder]() mutable {
        order.state = script.confirmError ? State::Failed : State::Confirmed;
        // On an error the ledger is left alone, so the purchase stays pending and the next
        // FetchPurchases can return it. The failure is reported through the same event as a
        // success, told apart by the order's state.
        if (script.confirmError) {
            order.details = *script.confirmError;
        } else if (IsConsumable(product)) {
            // Forgetting a consumable lets it be bought again; if it were kept as confirmed, the
            // next purchase would be refused as a duplicate.
            ledger.Remove(product.definition.id);
        } else {
            ledger.Confirm(product.definition.id);
        }
        purchaseConfirmed.Raise(order);
    });
}

void StoreStandIn::RestoreTransactions(StoreCompletion onComplete) {
    // Reports the outcome only; what is owned is announced by FetchPurchases. The error is copied
    // at the call.
    Answer("restore", std::bind_front(std::move(onComplete), script.restoreError));
}

}  // namespace gabblo
