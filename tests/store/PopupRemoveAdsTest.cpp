#include <gmock/gmock.h>

#include "ads/AdsManager.h"
#include "ads/AdsPolicy.h"
#include "base/Text.h"
#include "desktop/standins/StandIns.h"
#include "engine/flow/Time.h"
#include "engine/scene/Assets.h"
#include "engine/text/Fonts.h"
#include "game/GameHost.h"
#include "store/PopupRemoveAds.h"
#include "store/ShowNotification.h"

namespace gabblo {
namespace {

using testing::IsEmpty;

float NoticeAlpha() {
    return ShowNotification::Instance->Owner().Get<CanvasGroup>()->alpha;
}

TEST(IAPItemUI, WritesEachCurrencyInItsOwnCulture) {
    struct Case {
        const char* tier;
        const char* currency;
        const char* formerPrice;
    };
    // The first four pairs have a fixed former price that ignores the 1234.5 passed in. GBP and
    // the unknown tier fall back to the current price plus one, 1234.5 + 1 = 1,235.50, and GBP
    // also gets the generic sign ¤.
    for (const auto& [tier, currency, formerPrice] :
         {Case{"iap_0.99", "USD", "$0.99"}, Case{"iap_3.99", "EUR", "3,49\u00a0€"},
          Case{"iap_99.99", "VND", "2.499.000\u00a0₫"}, Case{"iap_9.99", "KRW", "₩13,200"},
          Case{"iap_1.99", "GBP", "¤1,235.50"}, Case{"no tier", "USD", "$1,235.50"}}) {
        EXPECT_EQ(IAPItemUI::FormatPrice(IAPItemUI::GetOriginalPrice(tier, currency, 1234.5), currency), formerPrice);
    }
}

TEST(IAPItemUI, EveryCurrencySignCanBeDrawn) {
    for (const char* currency :
         {"USD", "VND", "JPY", "KRW", "CNY", "RUB", "BRL", "THB", "IDR", "INR", "MYR", "EUR", ""}) {
        const std::string price = IAPItemUI::FormatPrice(1234.5, currency);
        // Goes by whole characters, not bytes, since a sign such as ₫ takes several bytes in
        // UTF-8. Finding U+FFFD, the replacement character, would mean that the sign cannot be
        // drawn.
        for (const std::string_view character : Text::Characters(price))
            EXPECT_NE(Fonts::Find(character).text, "\uFFFD") << price;
    }
}

TEST(PopupRemoveAds, StaysOpenAfterAFailureAndResumesTheGameAfterASuccess) {
    GameHost game({.scene = "DemoAds"});
    game.Boot();
    int closed = 0;
    // The offer has to open and the notices have to fade while the scale is 0, so neither may
    // depend on scaled time.
    Time::SetScale(0);
    PopupRemoveAds::Show([&] { ++closed; });
    game.RunFor(1);
    game.Snapshot("offer");
    EXPECT_TRUE(game.Shows("$1.99"));
    EXPECT_TRUE(game.Shows("$4.99"));

    game.Tap("PopupRemoveAds/Buy");
    game.Step();
    game.Snapshot("offer-waiting");
    // While the store's answer is pending, Buy takes no tap, so a second purchase cannot start on
    // top of the first.
    EXPECT_FALSE(game.CanTap("PopupRemoveAds/Buy"));
    game.Tap("TestStore/Cancel");
    game.RunFor(1);
    game.Snapshot("offer-failed");
    EXPECT_TRUE(game.Shows("Purchase failed. Please try again"));
    EXPECT_EQ(NoticeAlpha(), 1);
    // A failure leaves the offer open, so the game behind it must stay paused.
    EXPECT_EQ(Time::Scale(), 0);

    // The first notice's fade-out must not take the second with it.
    game.Tap("PopupRemoveAds/Buy");
    game.Tap("TestStore/Buy");
    // The first notice is now about 1 + 2.9 = 3.9 seconds old, the age at which the second one is
    // expected to be gone below. An alpha of 1 here therefore shows that the second notice has its
    // own full time.
    game.RunFor(2.9f);
    EXPECT_TRUE(game.Shows("You have purchased successfully"));
    EXPECT_EQ(NoticeAlpha(), 1);
    game.RunFor(1);
    EXPECT_EQ(NoticeAlpha(), 0);
    EXPECT_FALSE(game.Find("PopupRemoveAds"));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Time::Scale(), 1);

    PopupRemoveAds::Show();
    game.Tap("PopupRemoveAds/Buy");
    // The two requests are the cancelled one and the approved one. Buying again once ads are
    // removed must not send a third.
    EXPECT_EQ(game.Services().store.calls.Count("purchase "), 2);
}

TEST(PopupRemoveAds, AMissingReferenceCostsOnlyItsStepAndNeverLeavesTheGamePaused) {
    struct Case {
        bool hasCloseButton;
        bool opens;
    };
    // Only the close button decides whether the offer opens: without it the player could not
    // leave. The missing price label just costs the price.
    for (const auto& [hasCloseButton, opens] : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(hasCloseButton);
        GameHost game({.scene = "DemoAds"});
        game.Boot();
        // Without the price label, and maybe without a close button.
        Assets::RegisterTemplate("PopupRemoveAds", [hasCloseButton](Object& root) {
            root.Add<CanvasGroup>();
            auto& popup = root.Add<PopupRemoveAds>();
            popup.removeAdsBtn = root.AddChild("Buy").Add<EasyButton>();
            if (hasCloseButton) popup.closeBtn = root.AddChild("Close").Add<EasyButton>();
            popup.m_LoadIAP = root.AddChild("Progress");
        });
        int closed = 0;
        // Paused beforehand, so that an offer that refuses to open is seen to set the scale back
        // to 1 itself.
        Time::SetScale(0);
        PopupRemoveAds::Show([&] { ++closed; });
        game.RunFor(1);
        Object* offer = game.Find("PopupRemoveAds");
        EXPECT_EQ(offer != nullptr, opens);
        EXPECT_EQ(Time::Scale(), opens ? 0 : 1);
        if (offer) {
            EXPECT_TRUE(game.log.Has("PopupRemoveAds: iapItemUI is missing, the offer shows no price."));
            offer->Get<PopupRemoveAds>()->Hide();
        }
        // An offer that never opened does not report a closing, yet the game runs again in both
        // cases.
        EXPECT_EQ(closed, opens ? 1 : 0);
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST(PopupRemoveAds, FillsInALatePriceAndLetsThePlayerLeaveASlowStore) {
    GameHost game({.scene = "DemoAds"});
    StoreStandIn& store = game.Services().store;
    // Set before Boot, so that whatever the game asks of the store while starting already meets
    // the five-second delay.
    store.script = {.purchase = StoreStandIn::Script::Purchase::Approve,
                    .price{.localizedPrice = 49000, .isoCurrencyCode = "VND"},
                    .answerSeconds = 5};
    game.Boot();
    PopupRemoveAds::Show();
    game.RunFor(1);
    // One second in, the answer is still out, so the offer is open without its price. Both prices
    // must then appear in the open popup, without showing it again.
    EXPECT_FALSE(game.Shows("49.000"));
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("49.000") && game.Shows("119.000"); }));
    game.Step();
    game.Snapshot("offer-dong");

    game.Tap("PopupRemoveAds/Buy");
    game.Tap("PopupRemoveAds/Close");
    // Pauses again after the offer was closed with its purchase still pending. When the approval
    // arrives, the closed popup must not resume a game that something else has paused.
    Time::SetScale(0);
    ASSERT_TRUE(game.RunUntil(AdsPolicy::IsRemoveAdsActive));
    EXPECT_EQ(Time::Scale(), 0);
}

// Whether the request put a full-screen ad up. Watches it and whatever follows it to the end.
bool ShowsAnAd(GameHost& game, const Action& request) {
    AdScreen& screen = game.Services().screen;
    request();
    bool shown = false;
    // Ends when no further ad appears within the limit of 8, so one request that leads to several
    // ads in a row is followed through.
    while (game.RunUntil([&] { return screen.Fullscreen().has_value(); }, 8)) {
        shown = true;
        // Stays past the longest ad before closing, so that a rewarded ad has run its full length
        // and its reward is due.
        game.RunFor(longestAdSeconds + 0.1);
        screen.CloseFullscreen();
        game.RunFor(0.5f);
    }
    return shown;
}

TEST(PopupRemoveAds, APurchaseEndsPaidAdsAtOnceKeepsRewardedOnesAndSurvivesARestart) {
    // Declared before both games, so the second one starts on the save that the first one left.
    const TempDirectory data;
    const GameHost::Options options{.scene = "DemoAds", .mode = AdMode::Normal, .host{.dataDirectory = data.Path()}};
    const auto interstitial = [] { AdsManager::Instance()->ShowInterVocto({}, false); };
    const auto expectOnlyRewardedAds = [&](GameHost& game) {
        EXPECT_THAT(game.Services().screen.Cards(), IsEmpty());
        EXPECT_FALSE(ShowsAnAd(game, interstitial));
        int rewards = 0;
        EXPECT_TRUE(ShowsAnAd(game, [&] { AdsManager::Instance()->ShowRewardVocto([&] { ++rewards; }); }));
        EXPECT_EQ(rewards, 1);
        EXPECT_THAT(game.log.Errors(), IsEmpty());
    };
    {
        GameHost game(options);
        EXPECT_TRUE(ShowsAnAd(game, [&] { game.Start(); }));
        game.RunFor(60);
        EXPECT_TRUE(ShowsAnAd(game, interstitial));
        EXPECT_TRUE(AdsManager::Instance()->IsBannerShowing());

        game.Tap("buttonRemoveAd");
        game.Tap("PopupRemoveAds/Buy");
        // Paid ads are held back from the moment the purchase is under way, before the store has
        // answered.
        EXPECT_TRUE(AdsPolicy::BlockPaidAds());
        game.Tap("TestStore/Buy");
        game.RunFor(0.5f);
        EXPECT_THAT(game.Services().screen.Cards(), IsEmpty());
        // The same 60 seconds were enough for the interstitial before the purchase, so its absence
        // now is due to the purchase and not to ads being spaced out.
        game.RunFor(60);
        expectOnlyRewardedAds(game);
    }

    // With the store out of reach, only the save can know.
    GameHost game(options);
    game.Services().store.script.answerSeconds = 1000;
    // The same start showed an ad in the first game.
    EXPECT_FALSE(ShowsAnAd(game, [&] { game.Start(); }));
    game.RunFor(60);
    expectOnlyRewardedAds(game);
}

}  // namespace
}  // namespace gabblo
