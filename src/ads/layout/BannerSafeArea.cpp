#include "ads/layout/BannerSafeArea.h"

#include "ads/layout/PopupSafeFit.h"
#include "ads/layout/SafeAreaAds.h"
#include "core/events/EventDispatcher.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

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
    for (Object* element : bottomElements) {
        if (!element) continue;
        const Vec2 base = basePositions.try_emplace(element, element->rect.anchoredPosition).first->second;
        if (changed) element->rect.anchoredPosition = base + Vec2(0, height);
    }
}

float BannerSafeArea::CanvasScale() const {
    return Canvas::ScaleFactorAt(Owner());
}

float BannerSafeArea::BannerHeight() const {
    return PopupSafeFit::BannerHeightPixels(Screen::Dpi()) / CanvasScale();
}

}  // namespace gabblo
