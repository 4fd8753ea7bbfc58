/*
 * Checks which network's view the ads manager puts on screen, given the remote settings, failed
 * loads and a forced native banner. Boot starts the ads, and Views names the units now visible,
 * with an empty text for none. Views also lets time pass, so where a test calls it matters. The
 * last test follows a medium rectangle from its placeholder in the UI to its place on the screen.
 */
#include "ads/AdsTest.h"
#include "ads/layout/SafeAreaAds.h"
#include "ads/layout/ShowMrect.h"

namespace gabblo {
namespace {

using ViewRoutingTest = AdsTest;

TEST_F(ViewRoutingTest, ThereIsOneBannerOfTheChosenKindAndItFitsTheRoomLeftForIt) {
    EXPECT_FALSE(SafeAreaAds::IsBannerShowing());
    // Asking about the banner must not create the manager as a side effect.
    EXPECT_FALSE(AdsManager::Existing());
    Boot();
    // The columns are the three settings in the order they are assigned below, then the expected
    // unit. The third row shows that the first setting overrules the native one.
    const std::tuple<bool, bool, bool, std::string> cases[] = {{false, true, true, "native-banner"},
                                                               {false, false, true, "admob-banner"},
                                                               {true, true, true, "admob-banner"},
                                                               {true, true, false, "max-banner"}};
    for (const auto& [regularOnly, nativeSdk, admob, unit] : cases) {
        Ads().HideBanner();
        EXPECT_EQ(Views(), "");
        EXPECT_FALSE(SafeAreaAds::IsBannerShowing());

        RemoteConfig::enable_banner_or_native = regularOnly;
        RemoteConfig::enable_kovi_ads_sdk = nativeSdk;
        RemoteConfig::enable_banner_admob_or_max = admob;
        Ads().ShowBanner();
        // The repeated call must not add a second banner.
        Ads().ShowBanner();
        ASSERT_EQ(Views(), unit);
        EXPECT_TRUE(SafeAreaAds::IsBannerShowing());
        EXPECT_LE(services.screen.Cards()[0].frame.size.height, 70);
    }
}

TEST_F(ViewRoutingTest, MaxStepsInForAdmobsBannerAndTheForcedNativeOneForBoth) {
    RemoteConfig::enable_banner_or_native = true;
    // Admob's banner cannot load, so Max has to take its place although Admob is the chosen
    // network.
    services.admob.SetScript(AdKind::Banner, noFill);
    Boot();
    EXPECT_EQ(Views(), "max-banner");

    Ads().ForceNativeBanner();
    // Forcing does not count its calls: a single RestoreBanner undoes both.
    Ads().ForceNativeBanner();
    EXPECT_EQ(Views(), "native-banner");
    Ads().RestoreBanner();
    EXPECT_EQ(Views(), "max-banner");
}

TEST_F(ViewRoutingTest, AForceWaitsSixSecondsForABannerUnlessItIsCalledOff) {
    Boot();
    Ads().HideBanner();
    Ads().ForceNativeBanner();
    Ads().RestoreBanner();
    // Outlasts the whole wait, so a force that had not been called off would show its banner.
    host.RunFor(6);
    EXPECT_EQ(Views(), "");

    Ads().ForceNativeBanner();
    host.RunFor(4);
    // The wait is not over after 4 seconds. The two Views calls bring the time past the sixth
    // second, and only the second one sees the native banner.
    EXPECT_EQ(Views(), "");
    EXPECT_EQ(Views(), "native-banner");
}

TEST_F(ViewRoutingTest, TheRectangleLiesOverItsPlaceholderOrGivesWayToTheFallback) {
    // Leaves Admob as the only network that can supply the rectangle.
    services.max.SetScript(AdKind::Mrec, noFill);
    Boot();
    Ads().HideBanner();
    Handle<ShowMrect> mrect;
    host.SpawnUi([&](Object& canvas) {
        Object& place = canvas.AddChild("Place");
        place.rect.anchoredPosition = {123, 270};
        mrect = place.Add<ShowMrect>();
        mrect->visualAdsPlace = place;
        mrect->adsNative = place.AddChild("Fallback");
        mrect->loadingAds = place.AddChild("Spinner");
    });
    // The spinner stands in until the ad is there, and then neither it nor the fallback may remain
    // under the ad.
    EXPECT_TRUE(host.Find("Spinner"));
    ASSERT_EQ(Views(), "admob-mrec");
    EXPECT_FALSE(host.Find("Spinner") || host.Find("Fallback"));
    const AdPoint at = services.screen.Cards()[0].frame.offset;  // on a screen of 960 by 540 dp
    // An x of 330 centres a rectangle 300 wide, as (960 - 300) / 2 = 330, so the placeholder's own
    // x of 123 is not followed.
    EXPECT_NEAR(at.x, 330, 1);
    EXPECT_NEAR(at.y, 135, 1);

    mrect->SetActive(false);
    EXPECT_EQ(Views(), "");
    // With this setting off, activating the component again goes straight to the fallback, without
    // a spinner.
    RemoteConfig::enable_mrec_or_native = false;
    mrect->SetActive(true);
    EXPECT_TRUE(host.Find("Fallback"));
    EXPECT_FALSE(host.Find("Spinner"));
}

}  // namespace
}  // namespace gabblo
