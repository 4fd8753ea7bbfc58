/*
 * Asks for the ad on enabling, shows the loading object meanwhile, and lets the outcome decide
 * whether the fallback object takes its place.
 */
#include "ads/layout/ShowMrect.h"

#include "ads/AdsManager.h"

namespace gabblo {
namespace {

void SetShown(Object* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void ShowMrect::OnCreate() {
    scaler = Owner().GetInParents<CanvasScaler>();
}

void ShowMrect::On_MrectLoaded(const Object& target) {
    SetShown(adsNative, false);
    SetShown(loadingAds, true);
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowMRec(target, *scaler, Guard([this] { ShowOutcome(false); }), Guard([this] { ShowOutcome(true); }));
}

void ShowMrect::ShowOutcome(bool failed) {
    // An outcome can arrive after the component was disabled; acting on it would bring back the
    // fallback that nobody is there to hide.
    if (!IsActiveAndEnabled()) return;
    SetShown(adsNative, failed);
    SetShown(loadingAds, false);
}

void ShowMrect::HideMrec() {
    if (AdsManager* ads = AdsManager::Instance()) ads->HideMRec();
    SetShown(loadingAds, false);
}

}  // namespace gabblo
