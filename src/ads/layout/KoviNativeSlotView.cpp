/*
 * Requests a native ad for the owner's rectangle and places it there once it has loaded. Show
 * waits a frame for the layout, Preload claims the placement and asks the manager, and
 * PreloadCompleted hands the answer to the current owner, whose ShowLoaded measures again. Late
 * answers are dropped in two ways: load results by placementOwners and waitingForLoad, display
 * results by requestVersion. Hide resets all of these, so every new request begins with it.
 */
#include "ads/layout/KoviNativeSlotView.h"

#include "ads/AdsManager.h"
#include "ads/networks/OnMainThread.h"
#include "base/Text.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "sdk/AdmobSdk.h"
#include "sdk/Services.h"
#include "ui/layout/RootCanvas.h"

namespace gabblo {
namespace {

using NativeBounds = KoviNativeSlotView::NativeBounds;

constexpr float iconBorderPixels = 2;
constexpr float iconLabelDp = 22;

// Rounds to whole device pixels: 22 dp at density 2.625 is 57.75 pixels, which becomes 58, or
// about 22.1 dp.
float SnapToPixels(float dp, float density) {
    return static_cast<float>(RoundToInt(dp * density)) / density;
}

// The largest icon that fits, in the middle.
std::optional<NativeBounds> FitIcon(NativeSlotBounds bounds, float density) {
    const Vec2 size(bounds.width, bounds.height);
    // A frame around no media is just border and label. In a slot of 100 x 100 dp at density 2 it
    // takes 2 x 24, leaving 98 x 76, so the media is 76. Its frame is 78 x 100, and the spare 22
    // dp of width moves the icon 11 to the right.
    const Vec2 room = size - KoviNativeSlotView::GetIconFrameSize(0, density);
    const float media = std::floor(std::min(room.x, room.y));
    if (media < 1) return std::nullopt;

    const Vec2 spare = size - KoviNativeSlotView::GetIconFrameSize(SnapToPixels(media, density), density);
    bounds.x += spare.x / 2;
    bounds.y += spare.y / 2;
    return NativeBounds{bounds, RoundToInt(media)};
}

}  // namespace

Vec2 KoviNativeSlotView::GetIconFrameSize(float mediaSize, float density) {
    const float width = mediaSize + 2 * iconBorderPixels / density;
    return {width, width + SnapToPixels(iconLabelDp, density)};
}

std::optional<NativeBounds> KoviNativeSlotView::TryGetNativeBounds() const {
    const Canvas* root = RootCanvas::Of(Owner());
    // The conversion below needs a rectangle in screen pixels, which a world canvas does not give.
    if (!root || root->mode == Canvas::Mode::World) return std::nullopt;

    const Rect pixels = Owner().WorldRect();
    const float density = Services::Get().admob.DeviceScale();
    if (density <= 0 || pixels.Width() <= 0 || pixels.Height() <= 0) return std::nullopt;

    // The y axis is flipped to count from the top: on a screen 2400 pixels high at density 3, a
    // rectangle from 300 to 600 gets y = (2400 - 600) / 3 = 600.
    const NativeSlotBounds bounds{.x = pixels.min.x / density,
                                  .y = (Screen::Size().y - pixels.max.y) / density,
                                  .width = pixels.Width() / density,
                                  .height = pixels.Height() / density};
    return format == NativeFormat::Icon ? FitIcon(bounds, density) : NativeBounds{bounds};
}

void KoviNativeSlotView::OnEnable() {
    if (showOnEnable) Show();
}

void KoviNativeSlotView::Show() {
    if (!IsActiveAndEnabled()) return;
    Hide();
    measuring = Run(ShowAfterLayoutAsync());
}

void KoviNativeSlotView::Hide() {
    waitingForLoad = false;
    // Outdates the callbacks that ForThisRequest has handed out so far.
    ++requestVersion;
    measuring.Stop();
    if (const std::optional<std::string> placement = std::exchange(activePlacement, std::nullopt)) {
        // A new owner calls Hide on the earlier one before it enters itself, so the entry erased
        // here is still this view's own.
        placementOwners.erase(*placement);
        if (manager) manager->HideKoviNativeSlot(*placement);
    }
}

Task<> KoviNativeSlotView::ShowAfterLayoutAsync() {
    co_await NextFrame();
    // Brings the layout up to date before the rectangle is measured.
    LayoutGroup::RebuildAll();
    if (TryGetNativeBounds() && !Preload()) Unavailable();
}

bool KoviNativeSlotView::Preload() {
    if (Text::IsBlank(placementId)) return false;
    if (const Handle<KoviNativeSlotView> previous = placementOwners[placementId]) previous->Hide();
    placementOwners[placementId] = this;
    activePlacement = placementId;
    // Must be set before the manager is asked, since PreloadCompleted ignores a view that is not
    // waiting.
    waitingForLoad = true;

    // The ad is loaded for the placement, so the answer goes to whichever view owns that by then.
    const auto answer = [this](bool loaded) -> Action {
        return std::bind_front(MainThreadQueue::RunOnMainThread,
                               Action(std::bind_front(PreloadCompleted, placementId, format, loaded)));
    };
    manager = AdsManager::Instance();
    return manager && manager->PreloadKoviNativeSlot({.icon = format == NativeFormat::Icon,
                                                      .placementId = placementId,
                                                      .adUnitIdOverride = adUnitIdOverride,
                                                      .onLoaded = answer(true),
                                                      .onFailed = answer(false)});
}

void KoviNativeSlotView::PreloadCompleted(const std::string& placement, NativeFormat loadedFormat, bool loaded) {
    const auto entry = placementOwners.find(placement);
    KoviNativeSlotView* view = entry == placementOwners.end() ? nullptr : entry->second.Get();
    // The flag is cleared only after owner and format have matched. An answer for the other format
    // therefore leaves the view waiting, and a second answer does nothing.
    if (!view || view->format != loadedFormat || !std::exchange(view->waitingForLoad, false)) return;
    if (!loaded || !view->ShowLoaded()) view->Unavailable();
}

bool KoviNativeSlotView::ShowLoaded() {
    // The layout may have changed during the load. A rectangle that can no longer be measured now
    // leads to onUnavailable, unlike before the load.
    const std::optional<NativeBounds> measured = TryGetNativeBounds();
    return measured && manager &&
           manager->ShowLoadedKoviNativeSlot({.icon = format == NativeFormat::Icon,
                                              .placementId = *activePlacement,
                                              .bounds = measured->bounds,
                                              .iconMediaSize = measured->iconMediaSize,
                                              .useMedia = useIconMedia,
                                              .ensureVideoSize = ensureVideoSize,
                                              .onShowing = ForThisRequest(&KoviNativeSlotView::Shown),
                                              .onFailed = ForThisRequest(&KoviNativeSlotView::Unavailable)});
}

Action KoviNativeSlotView::ForThisRequest(void (KoviNativeSlotView::*answer)()) {
    // The version is copied now and compared when the answer arrives: a callback made at version 3
    // does nothing once Hide has raised it to 4.
    return OnMainThread(*this, [this, answer, version = requestVersion] {
        if (version == requestVersion) (this->*answer)();
    });
}

void KoviNativeSlotView::Unavailable() {
    waitingForLoad = false;
    onUnavailable.Raise();
}

}  // namespace gabblo
