/*
 * Raises the listed bottom elements by the banner's height in canvas units and lowers them again
 * when it goes. Poll looks at the banner four times a second, while the removal of ads drops the
 * offset at once. Each move starts from the position kept in basePositions, so repeated calls do
 * not add up.
 */
#include "ads/layout/BannerSafeArea.h"

#include <algorithm>
#include <span>

#include "ads/layout/PopupSafeFit.h"
#include "ads/layout/SafeAreaAds.h"
#include "core/events/EventDispatcher.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "ui/layout/RootCanvas.h"

namespace gabblo {

void BannerSafeArea::OnEnable() {
    removedAds = EventDispatcher::AddListener<EventDefine::OnRemovedAds>([this] { ApplyOffset(false); });
    RunWhileActive(Poll());
}

Task<> BannerSafeArea::Poll() {
    for (;;) {
        Refresh();
        co_await RealSeconds(PollInterval);
    }
}

void BannerSafeArea::Refresh() {
    ApplyOffset(SafeAreaAds::IsBannerShowing());
}

void BannerSafeArea::ApplyOffset(bool showBanner) {
    const float height = showBanner ? BannerHeight() : 0;
    const bool changed = std::exchange(appliedHeight, height) != height;
    // Counted before new elements are captured. At an unchanged height only those are moved: with
    // 3 known and 1 added, the loop starts at index 3.
    const std::size_t inPlace = changed ? 0 : basePositions.size();
    CaptureBasePositions();
    for (const auto& [element, position] : std::span(basePositions).subspan(inPlace)) {
        if (element) element->rect.anchoredPosition = position + Vec2(0, height);
    }
}

void BannerSafeArea::CaptureBasePositions() {
    for (Object* element : bottomElements) {
        const auto isOfElement = [element](const BasePosition& base) { return base.element == element; };
        // An element's position is read only once, because after a lift it would include the
        // offset.
        if (element && std::ranges::none_of(basePositions, isOfElement)) {
            basePositions.push_back({element, element->rect.anchoredPosition});
        }
    }
}

float BannerSafeArea::CanvasScale() const {
    return RootCanvas::ScaleAt(Owner());
}

float BannerSafeArea::BannerHeight() const {
    return PopupSafeFit::BannerHeightPixels(Screen::Dpi()) / CanvasScale();
}

}  // namespace gabblo
