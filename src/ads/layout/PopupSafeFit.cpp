/*
 * Measures the visible graphics below the owner, works out the area that cut-outs and the banner
 * leave, and scales and moves the owner into it. A fit runs on enabling, when ads are removed,
 * when the owner's size changes and when a banner first appears. The measurement ignores the
 * owner's own scale and position, so repeated fits do not build on each other.
 */
#include "ads/layout/PopupSafeFit.h"

#include "ads/layout/SafeAreaAds.h"
#include "base/Log.h"
#include "core/events/EventDispatcher.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "ui/layout/RootCanvas.h"

namespace gabblo {
namespace {

// From local matrices alone, so that it holds while an ancestor is still at scale 0.
void Enclose(const Object& object, const Mat4& toRoot, std::optional<Rect>& bounds) {
    const auto* graphic = object.Get<Graphic>();
    // Touch areas and almost transparent graphics are left out, as they would shrink the popup for
    // something the player cannot see.
    if (graphic && graphic->IsEnabled() && graphic->color.a > 0.01f && !dynamic_cast<const TouchArea*>(graphic)) {
        const Rect r = object.LocalRect();
        // All four corners are needed, because under a rotation any of them can be the outermost.
        for (const Vec2& corner : {r.min, r.max, Vec2(r.min.x, r.max.y), Vec2(r.max.x, r.min.y)}) {
            const Vec2 point = toRoot * Vec4(corner, 0, 1);
            bounds = bounds ? Rect{glm::min(bounds->min, point), glm::max(bounds->max, point)} : Rect{point, point};
        }
    }

    // What a scroll view cuts off takes no room.
    if (object.Get<RectClip>()) return;
    object.ForEachChild([&](const Object& child) {
        if (child.IsActiveSelf()) Enclose(child, toRoot * child.LocalMatrix(), bounds);
    });
}

float ShiftInto(float min, float max, float availableMin, float availableMax) {
    // Overshoot within the tolerance gives no shift, so rounding errors do not nudge the popup.
    if (min < availableMin - PopupSafeFit::EdgeToleranceCanvasUnits) return availableMin - min;
    if (max > availableMax + PopupSafeFit::EdgeToleranceCanvasUnits) return availableMax - max;
    return 0;
}

}  // namespace

float PopupSafeFit::BannerHeightPixels(float dpi) {
    // A dp is 1/160 inch, so 70 dp at 320 dpi are 140 pixels. A reading below 160 is replaced by
    // 420, which gives 183.75.
    return (dpi < MinMobileDpi ? TypicalMobileDpi : dpi) * BannerHeightDp / 160;
}

float PopupSafeFit::ReservedBannerPixels(float dpi) {
    return SafeAreaAds::IsBannerShowing() ? BannerHeightPixels(dpi) : 0;
}

Rect PopupSafeFit::AvailableRect(Vec2 canvasSize, Rect safeArea, Vec2 screenSize, float canvasScale,
                                 float bannerPixels) {
    const float scale = RootCanvas::Scale(canvasScale);
    // The wider side inset applies to both sides, which keeps the area centred: 80 pixels on the
    // left and 0 on the right reserve 80 on each.
    const float side = std::max({safeArea.min.x, screenSize.x - safeArea.max.x, 0.0f});
    const float top = std::max(screenSize.y - safeArea.max.y, 0.0f);
    return {-canvasSize / 2.0f + Vec2(side, bannerPixels) / scale, canvasSize / 2.0f - Vec2(side, top) / scale};
}

PopupSafeFit::Placement PopupSafeFit::Fit(Rect content, Rect available) {
    // Keeps the divisions below from meeting a zero size; the result is scale 1 without an offset.
    if (std::min({content.Width(), content.Height(), available.Width(), available.Height()}) <= 0) return {};

    const Vec2 excess = content.Size() - available.Size();
    const Vec2 ratio = available.Size() / content.Size();
    // Content is never enlarged. At 500 x 1000 in an area of 450 x 800 the ratios are 0.9 and 0.8,
    // and the smaller one makes both sides fit.
    const float scale = std::max(excess.x, excess.y) <= EdgeToleranceCanvasUnits ? 1 : std::min(ratio.x, ratio.y);
    // Scaling about the origin also moves content that is off centre, so the shift is worked out
    // from the scaled edges.
    const Rect scaled{content.min * scale, content.max * scale};
    return {scale,
            {ShiftInto(scaled.min.x, scaled.max.x, available.min.x, available.max.x),
             ShiftInto(scaled.min.y, scaled.max.y, available.min.y, available.max.y)}};
}

void PopupSafeFit::Fit() {
    // Noted before the early returns, so that a failed fit is not repeated by OnLateUpdate in
    // every frame.
    fittedSize = Owner().Size();
    if (!Owner().GetInParents<Canvas>())
        return Log::Warning("[PopupSafeFit] {} không tìm thấy Canvas cha.", Owner().name);

    const std::optional<Rect> content = MeasureContent();
    if (!content) return;
    if (content->Width() < 1 || content->Height() < 1) {
        return Log::Warning(
            "[PopupSafeFit] Nội dung của {} đo được kích thước 0. Popup phóng to từ scale 0 phải gán restPoseRoot.",
            Owner().name);
    }

    const Canvas& root = *RootCanvas::Of(Owner());
    const Rect available = AvailableRect(root.Owner().Size(), testSafeArea.value_or(Screen::SafeArea()), Screen::Size(),
                                         root.ScaleFactor(), ReservedBannerPixels(Screen::Dpi()));
    const auto [scale, offset] = Fit(*content, available);
    Owner().localScale = {scale, scale, 1};
    Owner().rect.anchoredPosition = offset;
}

std::optional<Rect> PopupSafeFit::MeasureContent() {
    // A show tween may hold this child at scale 0, where its content would measure as nothing. The
    // animated scale is put back before returning, so the tween goes on undisturbed.
    const Vec3 animatedScale = restPoseRoot ? std::exchange(restPoseRoot->localScale, Vec3(1)) : Vec3();
    std::optional<Rect> bounds;
    Enclose(Owner(), Mat4(1), bounds);
    if (restPoseRoot) restPoseRoot->localScale = animatedScale;
    return bounds;
}

void PopupSafeFit::OnEnable() {
    removedAds = EventDispatcher::AddListener<EventDefine::OnRemovedAds>([this] { Fit(); });
    Fit();
    // This watch ends with its first fit.
    if (!SafeAreaAds::IsBannerShowing()) RunWhileActive(FitWhenBannerShows());
}

void PopupSafeFit::OnLateUpdate() {
    if (Owner().Size() != fittedSize) Fit();
}

Task<> PopupSafeFit::FitWhenBannerShows() {
    while (!SafeAreaAds::IsBannerShowing()) co_await RealSeconds(BannerWatchInterval);
    Fit();
}

}  // namespace gabblo
