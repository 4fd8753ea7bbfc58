#pragma once

#include "base/Action.h"
#include "desktop/standins/Recorded.h"
#include "desktop/standins/services/StoreLedger.h"
#include "sdk/StoreService.h"

namespace gabblo {

class WorkQueue;

/// A store that takes no money, and is its own controller. It sells whatever it is asked about at one price. A test may
/// also raise its events directly. Main thread only.
class StoreStandIn final : public StoreService, public StoreController {
public:
    struct Script {
        enum class Purchase {
            Ask,  ///< shows the confirmation and waits for `AnswerPrompt`
            Approve,
            Cancel,
            Decline,
            Defer,
            Silent
        };

        Purchase purchase = Purchase::Ask;
        ProductMetadata price{.localizedPrice = 1.99, .localizedPriceString = "$1.99", .isoCurrencyCode = "USD"};
        bool knowsProducts = true;
        bool available = true;
        bool announcesConnection = true;
        double answerSeconds = 0.1;

        // Each makes its operation fail with that text.
        std::optional<std::string> coreError;
        std::optional<std::string> controllerError;
        std::optional<std::string> connectError;
        std::optional<std::string> fetchProductsError;
        std::optional<std::string> fetchPurchasesError;
        std::optional<std::string> confirmError;
        std::optional<std::string> restoreError;
    };

    StoreStandIn(std::filesystem::path file, WorkQueue& mainThread) : ledger(std::move(file)), mainThread(mainThread) {}

    ServicesState CoreState() const override { return coreState; }
    void InitializeCore(const std::string& environmentName, StoreCompletion onComplete) override;
    std::shared_ptr<StoreController> CreateController(const std::string& storeName) override;

    void Connect(StoreCompletion onComplete) override;
    void FetchProducts(const std::vector<ProductDefinition>& definitions) override;
    std::optional<StoreProduct> GetProductById(const std::string& id) const override;
    std::vector<StoreProduct> GetProducts() const override { return products; }
    void FetchPurchases() override;
    void CheckEntitlement(const StoreProduct& product) override;
    void PurchaseProduct(const StoreProduct& product) override;
    void ConfirmPurchase(const StoreOrder& pendingOrder) override;
    void RestoreTransactions(StoreCompletion onComplete) override;

    /// The product whose confirmation is on screen.
    const std::optional<StoreProduct>& Prompt() const { return prompt; }
    void AnswerPrompt(bool buy);

    /// Delivers a paid order, as when a deferred one goes through.
    void Deliver(const StoreProduct& product);

    Script script;
    StoreLedger ledger;

    /// "core NAME", "controller NAME", "connect", "products", "purchases", "entitlement ID", "purchase ID", "confirm
    /// ID", "restore"
    CallLog calls;

private:
    void Answer(std::string call, Action answer);
    void Decide(const StoreProduct& product, Script::Purchase outcome);
    void Refuse(const StoreProduct& product, PurchaseFailureReason reason, std::string details);

    WorkQueue& mainThread;
    ServicesState coreState = ServicesState::Uninitialized;
    std::vector<StoreProduct> products;
    std::optional<StoreProduct> prompt;
};

}  // namespace gabblo
