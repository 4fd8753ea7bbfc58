/*
 * Checks that layouts make room for the banner and return to their old places when ads are
 * removed, and that a window without area yields no infinite positions. The tests share the static
 * banner flag, so each one ends its banner through RemoveAds.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "ads/layout/BannerSafeArea.h"
#include "ads/layout/PopupSafeFit.h"
#include "ads/layout/SafeAreaAds.h"
#include "core/events/EventDispatcher.h"
#include "engine/ui/Image.h"
#include "host/TestHost.h"
#include "ui/layout/NotchSafeAreaSide.h"

namespace gabblo {
namespace {

// 70 units scaled from a height of 540 to one of 720, about 93.3 pixels. The division is done in
// float, so the fraction survives.
constexpr float bannerPixels = 70 * 720 / 540.0f;

void RemoveAds() {
    SafeAreaAds::TestBannerShowing = false;
    EventDispatcher::Dispatch<EventDefine::OnRemovedAds>();
}

TEST(BannerLayout, BottomElementsRideOnTheBanner) {
    TestHost host;
    Handle<Object> bar;
    Handle<BannerSafeArea> area;
    host.SpawnUi([&](Object& canvas) {
        bar = canvas.AddChild("Bar");
        bar->rect = {.anchorMin{0.5f, 0}, .anchorMax{0.5f, 0}, .anchoredPosition{0, 30}};
        area = canvas.Add<BannerSafeArea>();
        area->bottomElements = {bar};
    });

    SafeAreaAds::TestBannerShowing = true;
    host.RunFor(1);
    // The offset of 30 comes to 20 pixels on this canvas, so the bar ends near 113.3.
    EXPECT_NEAR(bar->Position().y, 20 + bannerPixels, 0.01);

    Object& latecomer = area->Owner().AddChild("Latecomer");
    latecomer.rect = {.anchorMin{0.5f, 0}, .anchorMax{0.5f, 0}};
    // An element added while the banner is up must be lifted too, without lifting the bar a second
    // time; the values after removal would reveal it.
    area->bottomElements.emplace_back(latecomer);
    host.RunFor(1);
    EXPECT_NEAR(latecomer.Position().y, bannerPixels, 0.01);

    RemoveAds();
    EXPECT_NEAR(bar->Position().y, 20, 0.01);
    EXPECT_NEAR(latecomer.Position().y, 0, 0.01);
}

TEST(BannerLayout, ATallPopupIsFittedAtItsRestPoseOnceTheBannerComes) {
    TestHost host;
    Handle<Object> panel;
    host.SpawnUi([&](Object& canvas) {
        Object& popup = canvas.AddChild("Popup");
        panel = popup.AddChild("Panel");
        panel->rect.sizeDelta = {800, 1050};
        panel->Add<Image>();
        // The popup is measured while its panel has scale 0, as at the start of an opening
        // animation. The fit must be worked out for the rest pose, where the panel is 700 pixels
        // high but has only about 626.7 above the banner.
        panel->SetScale(0);
        popup.Add<PopupSafeFit>().restPoseRoot = panel;
    });

    SafeAreaAds::TestBannerShowing = true;
    host.RunFor(1);
    panel->SetScale(1);
    EXPECT_NEAR(panel->WorldRect().min.y, bannerPixels, 0.01);
    EXPECT_NEAR(panel->WorldRect().max.y, 720, 0.01);
    RemoveAds();
    EXPECT_NEAR(panel->WorldRect().Height(), 700, 0.01);
}

TEST(BannerLayout, AWindowWithoutAreaSendsNothingToInfinity) {
    TestHost host;
    Handle<Object> bar;
    Handle<Object> column;
    host.SpawnUi([&](Object& canvas) {
        bar = canvas.AddChild("Bar");
        canvas.Add<BannerSafeArea>().bottomElements = {bar};
        column = canvas.AddChild("Column");
        column->Add<NotchSafeAreaSide>().side = NotchSafeAreaSide::Side::Right;
    });
    SafeAreaAds::TestBannerShowing = true;
    host.display.safeArea = Rect{{0, 0}, {1180, 720}};
    // A ratio against a width or height of zero would give infinity or NaN, and such a value would
    // stay in the layout.
    host.Resize({0, 0});
    host.RunFor(1);
    EXPECT_TRUE(std::isfinite(bar->rect.anchoredPosition.y));
    EXPECT_TRUE(std::isfinite(column->rect.anchoredPosition.x));
    RemoveAds();
}

}  // namespace
}  // namespace gabblo
