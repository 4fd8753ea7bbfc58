/*
 * Opens the controller for Google Play or for the fake store and restores purchases in the way
 * each needs. Both restores end in `FetchPurchases`, so restored products take the same path as
 * those found at start.
 */
#include "store/IAPPlatform.h"

#include "sdk/Services.h"
#include "sdk/StoreService.h"

namespace gabblo {

std::shared_ptr<StoreController> IAPAndroidPlatform::CreateStoreController() const {
    return Services::Get().store.CreateController("GooglePlay");
}

void IAPAndroidPlatform::RestorePurchases(const std::shared_ptr<StoreController>& controller, RestoreFailure) const {
    controller->FetchPurchases();
}

std::shared_ptr<StoreController> IAPEditorPlatform::CreateStoreController() const {
    return Services::Get().store.CreateController({});
}

void IAPEditorPlatform::RestorePurchases(const std::shared_ptr<StoreController>& controller,
                                         RestoreFailure onFailure) const {
    // The callback shares ownership of the controller until the answer comes. An error with empty
    // text is still a failure; only an absent one means success.
    controller->RestoreTransactions([controller, onFailure](const std::optional<std::string>& error) {
        if (!error) return controller->FetchPurchases();
        onFailure(error->empty() ? "Fake Store restore failed." : *error);
    });
}

}  // namespace gabblo
