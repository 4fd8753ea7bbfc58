/*
 * Opens the offer, sells the product from its button and sets the game going again on closing. A
 * click goes through HandleIAP to the store; success ends in Hide if the offer is still open,
 * while failure leaves it open for another try.
 */
#include "store/PopupRemoveAds.h"

#include "base/Log.h"
#include "core/save/DataManager.h"
#include "engine/flow/Time.h"
#include "store/IAPManager.h"
#include "store/ShowNotification.h"
#include "ui/popups/ManagerPopup.h"

namespace gabblo {

void PopupRemoveAds::Show(Action onClose) {
    ManagerPopup::ShowPopup<PopupRemoveAds>([onClose = std::move(onClose)](PopupRemoveAds* popup) {
        if (!popup) return Time::SetScale(1);
        // Stored before Init, so that a popup that is already up can report its closing.
        popup->onClose = onClose;
        try {
            popup->Init();
        } catch (...) {
            // It cannot open, so nothing would set the game going again.
            popup->onClose = {};
            Time::SetScale(1);
            throw;
        }
    });
}

void PopupRemoveAds::Init() {
    if (!init) {
        removeAdsBtn->ActClick = [this] { ButtonRemoveAds(); };
        closeBtn->ActClick = [this] { Hide(); };
    }
    if (!iapItemUI) iapItemUI = Owner().GetInChildren<IAPItemUI>(Search::IncludeInactive);
    if (iapItemUI) {
        iapItemUI->TryUpdatePrice();
    } else {
        Log::Warning("{}: iapItemUI is missing, the offer shows no price.", Owner().name);
    }
    Popup::Init();
}

void PopupRemoveAds::Hide() {
    // Emptied before anything else runs, so a second Hide cannot run the same callback again.
    const Action closed = std::exchange(onClose, {});
    Popup::Hide();
    Invoke(closed);
    // Comes last, so it overrides a time scale that the callback has set.
    Time::SetScale(1);
}

void PopupRemoveAds::ButtonRemoveAds() {
    // With ads already removed the click does nothing, so no second order starts.
    if (DataManager::Instance()->IAPPref().IsRemoveAds()) return;

    // The player may have closed the offer meanwhile, and the game may by now be paused for something else.
    HandleIAP(IAPProductRole::RemoveAds, [this] {
        if (IsOpen()) Hide();
    });
}

void PopupRemoveAds::HandleIAP(IAPProductRole role, Action onSuccess) {
    SetLoading(true);
    const auto succeed = [this, onSuccess = std::move(onSuccess)] {
        // The loading sign goes off before the callback, which may close the popup.
        OffLoadIAP();
        onSuccess();
    };
    IAPManager::instance->BuyProduct(role, Guard(succeed), Guard([this] { OffLoadIAPFail(); }));
}

void PopupRemoveAds::OffLoadIAP() {
    SetLoading(false);
    if (ShowNotification::Instance) ShowNotification::Instance->IAP_Success();
}

void PopupRemoveAds::OffLoadIAPFail() {
    SetLoading(false);
    if (ShowNotification::Instance) ShowNotification::Instance->IAP_Fail();
}

}  // namespace gabblo
