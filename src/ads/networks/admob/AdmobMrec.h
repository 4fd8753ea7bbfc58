/*
 * Fits AdMob's banner view into the medium rectangle slot: the base class decides when the view is
 * created, moved, shown or destroyed, and the overrides carry that out.
 */
#pragma once

#include "ads/networks/MrecSlot.h"
#include "ads/networks/admob/AdmobHeld.h"

namespace gabblo {

class AdmobMrec final : public MrecSlot {
public:
    explicit AdmobMrec(Component& owner) : MrecSlot(AdAnchor::Center), owner(owner) {}

private:
    void CreateHiddenView() override;
    void MoveView() override { mrecView->Get().MoveTo(WholePosition()); }
    void SetViewShown(bool shown) override { shown ? mrecView->Get().Show() : mrecView->Get().Hide(); }
    void DestroyView() override { mrecView.reset(); }

    /// The SDK takes whole numbers.
    AdPosition WholePosition() const;

    Component& owner;
    // MoveView and SetViewShown use it unchecked, relying on the base to call them only while a
    // view exists.
    std::optional<AdmobHeld<AdmobBannerView>> mrecView;
};

}  // namespace gabblo
