/*
 * Builds AdMob's view for the medium rectangle and passes its load results to the base slot, which
 * decides when to show or destroy it.
 */
#include "ads/networks/admob/AdmobMrec.h"

#include <cmath>

#include "base/Log.h"
#include "core/config/AdmobKeyProvider.h"
#include "sdk/Services.h"

namespace gabblo {

void AdmobMrec::CreateHiddenView() {
    mrecView.emplace(owner,
                     Services::Get().admob.CreateBannerView(AdmobKeyProvider::MrecID(), MrecSize, WholePosition()),
                     AdType::MREC);
    // Hidden before the load starts, so that the ad waits for the base slot to present it.
    mrecView->Get().Hide();
    mrecView->On(&AdmobBannerView::loaded, [this] { HandleLoaded(); });
    mrecView->On(&AdmobBannerView::loadFailed, [this](const std::string& error) {
        Log::Error("AdMob MREC load fail: {}", error);
        HandleLoadFailed();
    });
    mrecView->Get().Load({});
}

AdPosition AdmobMrec::WholePosition() const {
    AdPosition whole = Position();
    // Fractions are cut toward zero: {12.7, -3.7} becomes {12, -3}. An anchor passes through
    // unchanged.
    if (auto* point = std::get_if<AdPoint>(&whole)) *point = {std::trunc(point->x), std::trunc(point->y)};
    return whole;
}

}  // namespace gabblo
