/*
 * Toggles the banner, a popup and made-up screen cut-outs, and lays the scene out again after each
 * change. Nearly all of it runs through Refresh, which hands the same simulated safe area to the
 * notch columns and the popup and then rewrites the status. A timer also rewrites the status, as
 * the banner can change without a button being pressed.
 */
#include "ads/samples/SafeAreaDemo.h"

#include <fmt/core.h>

#include "ads/AdsManager.h"
#include "ads/layout/SafeAreaAds.h"
#include "core/events/EventDispatcher.h"
#include "engine/platform/Screen.h"

namespace gabblo {
namespace {

// Seconds between two rewrites of the status text.
constexpr float statusInterval = 0.5f;

}  // namespace

SampleButtons SafeAreaDemo::Buttons() {
    return {
        {"Toggle",
         {{"ToggleBanner", "Banner", [this] { ToggleBanner(); }},
          {"ToggleFakeNotch", "Fake notch", [this] { ToggleFakeNotch(); }},
          {"TogglePopup", "Popup", [this] { TogglePopup(); }}}},
        {"Refresh",
         {{"Refresh", "Layout", [this] { Refresh(); }},
          {"RefreshStatus", "Status", [this] { RefreshStatus(); }},
          {"SizeFakeBanner", "Banner strip", [this] { SizeFakeBanner(); }}}},
    };
}

void SafeAreaDemo::OnEnable() {
    removedAds = EventDispatcher::AddListener<EventDefine::OnRemovedAds>([this] { Refresh(); });
    RunWhileActive(KeepStatusFresh());
}

void SafeAreaDemo::OnUpdate() {
    // Stores the current size and compares the previous one with it, so the layout runs only in a
    // frame where the size has changed.
    if (std::exchange(laidOutSize, Owner().Size()) == Owner().Size()) return;
    SizeFakeBanner();
    Refresh();
}

void SafeAreaDemo::OnDisable() {
    removedAds.Reset();
    // This value is static and would outlast the demo, so it is cleared here.
    SafeAreaAds::TestBannerShowing.reset();
}

Task<> SafeAreaDemo::KeepStatusFresh() {
    for (;;) {
        co_await RealSeconds(statusInterval);
        RefreshStatus();
    }
}

void SafeAreaDemo::ToggleBanner() {
    AdsManager& ads = *AdsManager::Instance();
    SafeAreaAds::IsBannerShowing() ? ads.HideBanner() : ads.ShowBanner();
    Refresh();
}

void SafeAreaDemo::ToggleFakeNotch() {
    // Index -1 means the screen's own area. With the one default entry the steps are -1, 0, -1; an
    // empty list stays at -1.
    if (++fakeIndex >= std::ssize(fakeInsetsPx)) fakeIndex = -1;
    Refresh();
}

void SafeAreaDemo::TogglePopup() {
    popup->SetActive(!popup->IsActiveSelf());
    Refresh();
}

void SafeAreaDemo::SizeFakeBanner() {
    const float height = fakeBanner->rect.sizeDelta.y = bannerSafeArea->BannerHeight();
    // The search includes inactive objects, so the label is found even while the strip is hidden.
    fakeBanner->GetInChildren<Label>(Search::IncludeInactive)->text =
        fmt::format("BANNER GIẢ ({:.0f} canvas unit = {:.0f}dp)", height, PopupSafeFit::BannerHeightDp);
}

std::optional<Rect> SafeAreaDemo::FakeSafeArea() const {
    if (fakeIndex < 0) return std::nullopt;
    const Insets& insets = fakeInsetsPx[static_cast<std::size_t>(fakeIndex)];
    const Rect real = Screen::SafeArea();
    // Overlaps the real area with the inset screen, so a made-up cut-out can only shrink it. On a
    // screen 2400 high with a top inset of 132, the upper edge is at most 2268.
    return Rect{glm::max(real.min, Vec2(insets.left, insets.bottom)),
                glm::min(real.max, Screen::Size() - Vec2(insets.right, insets.top))};
}

void SafeAreaDemo::Refresh() {
    const std::optional<Rect> fake = FakeSafeArea();
    bannerSafeArea->Refresh();
    // An empty value is passed on as well, which takes back an earlier simulated area.
    for (NotchSafeAreaSide* column : notchColumns) column->SetTestSafeArea(fake, Screen::Size());
    popupFit->SetTestSafeArea(fake);
    // A closed popup is not fitted; TogglePopup activates it before calling Refresh, so it is
    // fitted on opening.
    if (popup->IsActiveSelf()) popupFit->Fit();
    RefreshStatus();
}

void SafeAreaDemo::RefreshStatus() {
    const std::optional<Rect> fake = FakeSafeArea();
    const Rect safe = fake.value_or(Screen::SafeArea());
    const std::string area = fmt::format("(x:{:.0f}, y:{:.0f}, width:{:.0f}, height:{:.0f})", safe.min.x, safe.min.y,
                                         safe.Width(), safe.Height());
    status->text =
        fmt::format("Banner thật: {}\nSafe area: {} {}\nPopup: {}", SafeAreaAds::IsBannerShowing() ? "BẬT" : "TẮT",
                    fake ? "GIẢ" : "THẬT", area, popup->IsActiveSelf() ? "MỞ" : "ĐÓNG");
}

}  // namespace gabblo
