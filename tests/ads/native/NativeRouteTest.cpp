/*
 * Follows native ads from their remote ids and settings through the preloaded pools to the SDK
 * calls and the views on screen. The pool state is tested alone; the other tests drive the manager
 * or the pools and read the Java calls, the log and the trace. Many change the ad script after
 * Boot, which separates ads already in a pool from those loaded later.
 */
#include <thread>

#include "ads/AdsTest.h"
#include "ads/bridge/KoviAdsBridge.h"
#include "ads/native/KoviConfigs.h"
#include "ads/native/NativePools.h"
#include "ads/native/NativeRoute.h"
#include "ads/native/RouteLog.h"
#include "core/config/AdmobKeyProvider.h"

namespace gabblo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Ids = NativeAdIds::Ids;
using NativeRouteTest = AdsTest;

TEST(KoviNativePoolState, CountsOneCycleAtATimeAndMergesRequestsIntoOneReload) {
    KoviNativePoolState pool;
    const int cycle = pool.TryBeginKoviPoolLoad(3).value();
    // Refused because a cycle is running, but remembered: the result that ends the cycle reports a
    // reload request.
    EXPECT_FALSE(pool.TryBeginKoviPoolLoad(3));
    EXPECT_FALSE(pool.CompleteKoviPoolLoad(cycle, 0, true));
    EXPECT_FALSE(pool.CompleteKoviPoolLoad(cycle, 1, false));
    // Tier 0 has loaded, yet the pool is not ready until the last of the three tiers has answered.
    EXPECT_FALSE(pool.IsReady());
    EXPECT_TRUE(pool.CompleteKoviPoolLoad(cycle, 2, true).value().reloadRequested);

    const int next = pool.TryBeginKoviPoolLoad(2).value();
    // This passes the finished cycle's number, not the new one, so the result is ignored. Tier 1
    // therefore never becomes ready, and the takes below yield 2 and 0, both kept from the first
    // cycle through the failed dispatch.
    EXPECT_FALSE(pool.CompleteKoviPoolLoad(cycle, 1, true));
    EXPECT_FALSE(pool.FailKoviPoolDispatch(next).value().reloadRequested);
    EXPECT_EQ(pool.TakeHighestReadyTier(), 2);
    EXPECT_EQ(pool.TakeHighestReadyTier(), 0);
    EXPECT_FALSE(pool.IsReady());

    const int outdated = pool.TryBeginKoviPoolLoad(1).value();
    // Forgetting the tiers during a load leaves the cycle open. Its completion still ends it, but
    // the tier it brings must not count as ready.
    pool.ForgetTiers();
    EXPECT_TRUE(pool.CompleteKoviPoolLoad(outdated, 0, true));
    EXPECT_FALSE(pool.IsReady());
}

TEST_F(NativeRouteTest, ResolvesIds) {
    const NativeAdIds ids(Ads());
    // Ids are trimmed, blanks and duplicates dropped, and the list ends after three. Placement
    // names are case-sensitive, so "Shop" falls back to the general list, while a matching
    // placement with an empty list means no ad at all.
    const std::pair<std::string, Ids> cases[] = {
        {R"({"ads_ids":[" a ","a","","b","c","d"]})", {"a", "b", "c"}},
        {R"({"ads_ids":["a"],"placements":[{"placement_id":"Shop","ads_ids":["b"]}]})", {"a"}},
        {R"({"ads_ids":["a"],"placements":[{"placement_id":"shop","ads_ids":[]}]})", {}},
        {"bare-id", {}},
        {"{broken}", {}}};
    for (const auto& [json, expected] : cases) {
        RemoteConfig::ads_native_in_scene_ids = json;
        EXPECT_EQ(ids.ResolveSlotIds(false, "shop", " "), expected) << json;
    }
    EXPECT_EQ(ids.ResolveSlotIds(false, "shop", " own "), Ids{"own"});
    EXPECT_TRUE(host.log.Has("ads_native_in_scene_ids invalid: expected JSON object."));
    EXPECT_TRUE(
        host.log.Has("ads_native_in_scene_ids parse failed: [json.exception.parse_error.101] parse error at "
                     "line 1, column 2: syntax error while parsing object key"));

    RemoteConfig::use_remote_native_ads_ids = false;
    EXPECT_EQ(ids.ResolveKoviNativeFullIds(), Ids{"admob-native"});
    // Test ads take precedence even over the id the slot brings itself.
    AdmobKeyProvider::UseTestAds = true;
    EXPECT_EQ(ids.ResolveKoviNativeFullIds(), Ids{AdmobTestKeys::nativeFullID});
    EXPECT_EQ(ids.ResolveSlotIds(false, "shop", "own"), Ids{AdmobTestKeys::nativeID});

    // Surrounding spaces are removed first, then at most the last six characters remain visible.
    EXPECT_EQ(MaskAdUnitId("ab") + MaskAdUnitId(" 123456789 ") + MaskAdUnitId("   "), "***ab***456789<empty>");
}

TEST_F(NativeRouteTest, RemoteTextsOverlayTheDefaults) {
    // A served text replaces just the fields it names, and an unknown key does no harm.
    RemoteConfig::ads_config = R"({"can_refresh_banner":true,"unknown":1})";
    EXPECT_EQ(ToJson(GetKoviAdsRuntimeConfig()),
              R"({"count_show_inter":1,"delay_show_inter":15000,"delay_show_native_collapse":5000,)"
              R"("time_out_load_inter":5000,"can_refresh_native":false,"time_refresh_native":15000,)"
              R"("can_refresh_native_icon":false,"time_refresh_native_icon":30000,"can_refresh_banner":true,)"
              R"("time_refresh_banner":15000,"delay_show_close_native_full":4000})");

    // One field of the wrong type keeps its default of 14 and is logged, but the valid colour
    // beside it is still applied.
    RemoteConfig::config_ui_native = R"({"background_color":["#000"],"title_font_size":"big"})";
    EXPECT_THAT(GetKoviNativeUiConfig().background_color, ElementsAre("#000"));
    EXPECT_EQ(GetKoviNativeUiConfig().title_font_size, 14);
    EXPECT_TRUE(host.log.Has("KoviNativeUiConfig remote json parse failed: "));
}

TEST_F(NativeRouteTest, StartsTheSdkAgainOnlyWhenItsSettingsChangeOrItFailed) {
    Boot();
    Ads().PreloadKoviStartupAds();
    host.Step(2);
    EXPECT_THAT(SdkCalls("init("), IsEmpty());
    EXPECT_THAT(SdkCalls("setPurchased(false)"), SizeIs(1));

    // The changed setting forces a new start of the SDK. The negative value arrives there as 0.
    RemoteConfig::count_to_show_close_ads = -5;
    Subscription failing = services.java.sdkCalled.Subscribe([](auto&&...) { throw JavaError("broken"); });
    EXPECT_FALSE(Ads().ShowKoviNativeCollapse1());
    EXPECT_TRUE(host.log.Has("KoviAds init failed: broken"));
    // The subscription throws on every SDK call, so it must end before the retry can succeed.
    failing.Reset();

    EXPECT_TRUE(Ads().ShowKoviNativeCollapse1());
    EXPECT_EQ(services.nativeAds.countdownSeconds, 0);
    EXPECT_THAT(SdkCalls("loadNativeBanner"), SizeIs(1));
}

TEST_F(NativeRouteTest, APreloadAskedForDuringAFailedDispatchStillRunsAndOnlyOnTheMainThread) {
    KoviAdsBridge::Init({});
    const NativeAdIds ids(Ads());
    NativePools pools(Ads(), ids);
    int dispatches = 0;
    const Subscription failingOnce = services.java.sdkCalled.Subscribe([&](std::string_view method, auto&) {
        // The method is compared first, so just banner loads are counted. The first asks for
        // another preload from inside its own dispatch and then fails; that request must run
        // afterwards, which makes two dispatches.
        if (method != "loadNativeBanner" || dispatches++ > 0) return;
        pools.PreloadKoviNativeBannerAds();
        throw JavaError("busy");
    });
    pools.PreloadKoviNativeBannerAds();
    host.Step(2);
    EXPECT_EQ(dispatches, 2);
    EXPECT_TRUE(host.log.Has("NativeBanner preload dispatch failed: busy"));

    // The pools refuse a call from another thread. Joining at once keeps the captured locals alive
    // and the calls in order.
    std::thread([&] { EXPECT_THROW(pools.TakeBanner(), std::logic_error); }).join();
    EXPECT_NO_THROW(pools.TakeBanner());
}

TEST_F(NativeRouteTest, WithoutAReadyTierOnlyAStandaloneAdIsLoadedOnTheSpot) {
    services.nativeAds.SetScript(noFill);
    Boot();
    // Boot left the pools empty, so this script serves the load that the standalone show starts
    // itself. Switching back to noFill after half a second leaves that load alone but stops later
    // ones from filling a pool.
    services.nativeAds.SetScript({.loadSeconds = 1});
    Ads().ShowKoviNativeFullStandalone(9, trace.Note("closed"));
    EXPECT_TRUE(IsPaused());
    host.RunFor(0.5f);
    services.nativeAds.SetScript(noFill);
    EXPECT_EQ(Watch(6), "native-full-1 closed");
    EXPECT_THAT(SdkCalls("showNativeFullWidthStyle"),
                ElementsAre(HasSubstr(R"("native-full-1", "", NativeAdsListener, 0)")));
    EXPECT_EQ(host.log.Count("placement=native_full,"), 1);
    EXPECT_TRUE(IsRunning());

    // With no tier ready, the interstitial goes without its native ad and does not load one on the
    // spot.
    Ads().ShowInter();
    EXPECT_EQ(Watch(8), "max-interstitial");
}

TEST_F(NativeRouteTest, TheWatchdogEndsASilentSessionSoonerWhenNoAdIsKnownToExist) {
    RemoteConfig::ads_native_full_ids = R"({"ads_ids":["only"]})";
    Boot();
    // The ad loaded during Boot serves the first round, which therefore gets the long limit of 120
    // seconds. No refill ever answers, so the second round has no known ad and ends at 30. Each
    // end is checked to within a second either way.
    services.nativeAds.SetScript({.load = Outcome::Silent, .show = Outcome::Silent});
    for (const auto& [seconds, reason] : {std::pair(120, "watchdog-hard-cap"), std::pair(30, "watchdog-timeout")}) {
        ASSERT_TRUE(Ads().ShowKoviNativeFullStandalone({}, trace.Note("closed")));
        EXPECT_EQ(Watch(static_cast<float>(seconds) - 1), "");
        EXPECT_EQ(Watch(2), "closed");
        EXPECT_TRUE(host.log.Has(reason));
    }
}

TEST_F(NativeRouteTest, AnAdThatOpensAfterItsSessionCountsDownForTheTestShowButNotForTheTeaBreakAd) {
    services.remoteConfig.script.values["ads_native_full_alone_id"] = "alone";
    services.nativeAds.SetScript(noFill);
    Boot();
    // The session ends after one second, while the ad needs about 3.1 to load and open.
    RemoteConfig::kovi_native_full_timeout_seconds = 1;
    services.nativeAds.SetScript({.loadSeconds = 0.1, .showSeconds = 3});
    const std::pair<std::function<bool()>, int> cases[] = {
        {[] { return Ads().ShowKoviNativeFullStandalone({}, {}); }, 1},
        {[] { return Ads().TryShowStandaloneKoviNativeFull({}); }, 0},
    };
    for (const auto& [show, countdowns] : cases) {
        // Clears the recorded calls, so that the countdown of one case is not counted in the next.
        services.java.calls.Take();
        ASSERT_TRUE(show());
        ASSERT_TRUE(host.RunUntil([] { return !Ads().IsAnyKoviFullscreenAdShowing(); }));
        EXPECT_TRUE(host.log.Has("reason=watchdog-timeout"));
        ASSERT_TRUE(host.RunUntil([&] { return services.screen.Fullscreen().has_value(); }));
        host.RunFor(1);
        EXPECT_EQ(SdkCalls("startCountClose").size(), countdowns);
        // Closes the late ad at once, leaving the screen free for the next case.
        Watch(5, 0);
    }
}

TEST_F(NativeRouteTest, ABannerWaitsForTheSessionAndAHiddenOneStaysHidden) {
    Boot();
    Ads().HideBanner();
    Ads().ShowKoviNativeFullStandalone({}, {});
    EXPECT_TRUE(Ads().ShowKoviNativeBanner({.height = 40}));
    // The later request replaces the waiting one, so a single banner of height 60 appears after
    // the session.
    EXPECT_TRUE(Ads().ShowKoviNativeBanner({.height = 60}));
    EXPECT_EQ(Views(), "");
    Watch(3);
    ASSERT_EQ(Views(), "native-banner");
    EXPECT_EQ(services.screen.Cards()[0].frame.size.height, 60);

    Ads().HideBanner();
    Ads().ShowBanner();
    const int paid = host.log.Count("placement=native_banner,");
    // Waits for one more paid impression, so the hide below meets an ad that came after
    // ShowBanner.
    ASSERT_TRUE(host.RunUntil([&] { return host.log.Count("placement=native_banner,") > paid; }));
    Ads().HideBanner();
    EXPECT_EQ(Views(), "");
    EXPECT_FALSE(Ads().IsBannerShowing());
}

TEST_F(NativeRouteTest, ACollapsibleUsesItsPoolAndRefillsItWhenClosed) {
    Boot();
    Ads().HideBanner();
    EXPECT_TRUE(Ads().ShowKoviNativeCollapse2({.onAdClosed = trace.Note("closed")}));
    ASSERT_EQ(Views(), "native-collapse-2");
    services.screen.Close(services.screen.Cards()[0].id);
    EXPECT_EQ(Watch(1), "closed");
    EXPECT_TRUE(host.log.Has("placement=native_collapse_2, format=native_collapse"));

    // The first show takes the ad refilled after the close, and the second finds the pool empty
    // and loads directly. With the show at the top that makes two pooled calls and one direct.
    for (int i = 0; i < 2; ++i) Ads().ShowKoviNativeCollapse2();
    host.Step(2);
    EXPECT_THAT(SdkCalls("showLoadedNativeCollapseStyle2"), SizeIs(2));
    EXPECT_THAT(SdkCalls("showNativeCollapseStyle2"), SizeIs(1));
}

TEST_F(NativeRouteTest, IconsAndSlots) {
    Boot();
    Ads().HideBanner();
    EXPECT_FALSE(Ads().ShowKoviNativeIcon({.sizeDp = 64}));
    RemoteConfig::enable_kovi_native_icon = true;
    // An icon without a size is rejected by an exception, but a disabled one just returns false.
    EXPECT_THROW(Ads().ShowKoviNativeIcon({}), std::out_of_range);
    Ads().ShowKoviNativeIcon({.sizeDp = 64});
    // The second icon replaces the first, and its reload time of 5000 is raised to 15000.
    Ads().ShowKoviNativeIcon({.sizeDp = 64, .timeToReload = 5000});
    EXPECT_EQ(Views(), "native-icon");
    EXPECT_THAT(SdkCalls("showNativeIcon"), ElementsAre(HasSubstr("30000L"), HasSubstr("15000L")));
    Ads().HideKoviNativeIcon();

    host.Resize({960, 540});
    EXPECT_FALSE(Ads().PreloadKoviNativeSlot({.placementId = " "}));
    EXPECT_TRUE(Ads().PreloadKoviNativeSlot({.placementId = "shop", .onLoaded = trace.Note("loaded")}));
    EXPECT_EQ(Watch(1), "loaded");
    Ads().ShowLoadedKoviNativeSlot(
        {.placementId = "shop", .bounds = {10.5f, 20.5f, 300.4f, 250.6f}, .onShowing = trace.Note("showing")});
    EXPECT_EQ(Views(), "native-in-scene");
    EXPECT_EQ(trace.Take(), "showing");
    // Edges are rounded, with halves going to the even number: 10.5 and 20.5 become 10 and 20,
    // while 250.6 becomes 251.
    EXPECT_THAT(SdkCalls("showLoadedNativeAd"), ElementsAre(HasSubstr(R"("top_left", 10, 20, 300, 251)")));
    Ads().HideKoviNativeSlot("shop");
    EXPECT_EQ(Views(), "");
}

}  // namespace
}  // namespace gabblo
