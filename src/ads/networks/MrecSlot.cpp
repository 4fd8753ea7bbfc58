/*
 * Keeps one request for a medium rectangle waiting until its view has loaded, and leaves the SDK
 * calls to a subclass. Show stores the request and creates or moves the view through Setup;
 * Present follows at once if an ad is loaded, otherwise from HandleLoaded.
 */
#include "ads/networks/MrecSlot.h"

#include <utility>

#include "ads/AdsPolicy.h"

namespace gabblo {

bool MrecSlot::IsLoaded() const {
    return !AdsPolicy::BlockPaidAds() && isMrecLoaded;
}

void MrecSlot::Setup(AdPosition at) {
    position = at;
    if (AdsPolicy::BlockPaidAds()) return;
    isMrecCreated ? MoveView() : CreateIfMissing();
}

void MrecSlot::Show(AdPosition at, Action onLoaded, Action onFail) {
    ClearCallbacks();
    if (AdsPolicy::BlockPaidAds()) return Invoke(onFail);
    request = {std::move(onLoaded), std::move(onFail)};
    isMrecShowRequested = true;
    Setup(at);
    if (isMrecLoaded) Present();
}

void MrecSlot::Hide() {
    ClearCallbacks();
    isMrecShowRequested = false;
    if (isMrecCreated) SetViewShown(false);
}

void MrecSlot::Destroy() {
    ClearCallbacks();
    isMrecLoaded = isMrecShowRequested = false;
    if (std::exchange(isMrecCreated, false)) DestroyView();
}

void MrecSlot::CreateIfMissing() {
    if (isMrecCreated || !CanCreateView()) return;
    isMrecCreated = true;
    CreateHiddenView();
}

void MrecSlot::HandleLoaded() {
    // A load notice that arrives after Destroy finds no view and leaves the slot unloaded.
    isMrecLoaded = isMrecCreated;
    if (isMrecLoaded && isMrecShowRequested) Present();
}

void MrecSlot::HandleLoadFailed() {
    // Destroy clears the request, so the callback is copied out first.
    const Action onFail = request.onFail;
    Destroy();
    Invoke(onFail);
}

void MrecSlot::Present() {
    SetViewShown(true);
    // The request is emptied before onLoaded runs, so the callback may call Show again without
    // losing the new request. A later load presents again with no callback left to run.
    Invoke(std::exchange(request, {}).onLoaded);
}

}  // namespace gabblo
