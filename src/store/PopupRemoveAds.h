#pragma once

#include "store/IAPItemUI.h"
#include "ui/popups/Popup.h"

namespace gabblo {

/// The offer to remove ads. Callers may pause the game first: it sets the time scale to 1 when it closes, and when it
/// cannot open.
class PopupRemoveAds : public Popup {
public:
    Handle<Object> m_LoadIAP;  ///< shown while a purchase is in progress
    Handle<EasyButton> removeAdsBtn;
    Handle<EasyButton> closeBtn;
    Handle<IAPItemUI> iapItemUI;  ///< the one among its children when left empty

    /// `onClose` runs once when the offer closes, and not at all when it cannot open.
    static void Show(Action onClose = {});

    void Init() override;
    void Hide() override;
    void ButtonRemoveAds();

private:
    void HandleIAP(IAPProductRole role, Action onSuccess);
    void SetLoading(bool loading) { m_LoadIAP->SetActive(loading); }
    void OffLoadIAP();
    void OffLoadIAPFail();

    Action onClose;
};

}  // namespace gabblo
