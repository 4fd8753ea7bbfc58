/*
 * Connects MAX's medium rectangle to the base slot, addressing the view by its ad unit id. Start
 * attaches the listeners and only then has the base create the view, at the position last given to
 * Setup, so the first load result is not missed.
 */
#include "ads/networks/max/MaxMrec.h"

#include "base/Log.h"
#include "sdk/Services.h"

namespace gabblo {

void MaxMrec::Start() {
    started = true;
    sdkEvents.TrackRevenue();
    sdkEvents.On(&MaxAdEvents::loaded, [this] { HandleLoaded(); });
    sdkEvents.On(&MaxAdEvents::loadFailed, [this](const std::string& adUnitId, const std::string& error) {
        Log::Error("MAX MREC load fail: {0}->{1}", adUnitId, error);
        // The base destroys the view here, so a later Setup or Show begins with a new one.
        HandleLoadFailed();
    });
    CreateIfMissing();
}

void MaxMrec::CreateHiddenView() {
    Services::Get().max.CreateView(AdFormat::Mrec, sdkEvents.AdUnitId(), Position());
    // Hidden explicitly, since the base shows it only once it is both loaded and asked for.
    SetViewShown(false);
}

void MaxMrec::MoveView() {
    Services::Get().max.MoveView(AdFormat::Mrec, sdkEvents.AdUnitId(), Position());
}

void MaxMrec::SetViewShown(bool shown) {
    MaxSdk& sdk = Services::Get().max;
    shown ? sdk.ShowView(AdFormat::Mrec, sdkEvents.AdUnitId()) : sdk.HideView(AdFormat::Mrec, sdkEvents.AdUnitId());
}

void MaxMrec::DestroyView() {
    Services::Get().max.DestroyView(AdFormat::Mrec, sdkEvents.AdUnitId());
}

}  // namespace gabblo
