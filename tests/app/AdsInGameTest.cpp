/*
 * Plays the game with its ads on and checks which ads came up, in what order, and that time and
 * sound run again afterwards. The fixture boots the game before each test and notes in `seen` the
 * unit id of each ad it closes. Waiting through the fixture's own `RunUntil` closes watched ads on
 * the way, whereas plain `game.RunFor` leaves a full-screen ad standing. So a test needs the
 * fixture's version wherever an ad has to end before play can go on.
 */
#include <gmock/gmock.h>

#include "ads/AdsManager.h"
#include "ads/AdsPolicy.h"
#include "base/Files.h"
#include "core/save/FtueState.h"
#include "desktop/standins/StandIns.h"
#include "engine/audio/AudioListener.h"
#include "engine/flow/Time.h"
#include "game/MatchDriver.h"
#include "store/IAPManager.h"

namespace gabblo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The game with ads, as it ships, and a player who watches each to its end.
struct AdsInGame : testing::Test {
    // The remote configuration is set before `Start`, so the boot can already fetch it. The wait
    // ends only after a first ad was closed, so `seen` is never empty when a test begins, and the
    // lists expected below start with that ad.
    AdsInGame() {
        game.network.remoteConfig = *Files::Read(Files::AssetDirectory() / "config/remote-config.json");
        FtueState::MarkDone();
        game.Start();
        RunUntil([&] { return game.Find("TestAdView") && !seen.empty(); });
    }

    // The condition isn't asked while an ad or a suspension is in the way, so it can't come true
    // behind an ad.
    void RunUntil(const std::function<bool()>& condition) {
        ASSERT_TRUE(game.RunUntil([&] { return !WatchAd() && condition(); }, 300));
    }

    // Answers true even in the call that closes the ad, so the game moves on before a waiting
    // condition is asked. The check of `closing` keeps an ad that is on its way out from being
    // noted twice.
    bool WatchAd() {
        const std::optional<AdCard> ad = screen.Fullscreen();
        if (ad && ad->WasWatched() && !ad->closing) {
            game.Snapshot("ad-" + ad->adUnitId);
            seen.push_back(ad->adUnitId);
            screen.Close(ad->id);
        }
        return ad || Engine::IsSuspended();
    }

    void WatchRewardedAd() {
        const Signal rewarded;
        AdsManager::Instance()->ShowRewardVocto(rewarded);
        RunUntil([&] { return rewarded.IsRaised(); });
    }

    GameHost game{{.mode = AdMode::Normal}};
    // Refers into `game`, so it has to be declared after it.
    AdScreen& screen = game.Services().screen;
    std::vector<std::string> seen;
};

TEST_F(AdsInGame, ASessionShowsEveryKindOfAdWithACleanLog) {
    game.RunFor(2);
    game.Snapshot("ads-menu");
    EXPECT_LE(screen.Find(AdKind::NativeBanner).value().frame.size.height, 70);

    MatchDriver::StartLevel(game, 1);
    MatchDriver::Speak(game, MatchDriver::Voice::Good);
    // The rating popup may come before the result or not at all, so it is dismissed if met and not
    // demanded.
    RunUntil([&] {
        if (game.CanTap("PopupRateUs/Later")) game.Tap("PopupRateUs/Later");
        return game.Find("PopupResult") != nullptr;
    });
    game.RunFor(4);
    game.Snapshot("ads-result");
    WatchRewardedAd();

    EXPECT_THAT(seen,
                ElementsAre("admob-startup", "native-full-2", "max-interstitial", "native-full-2", "max-rewarded"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(AudioListener::IsPaused());
    EXPECT_THAT(game.log.Warnings(), IsEmpty());
    EXPECT_THAT(game.log.Errors(), IsEmpty());
}

TEST_F(AdsInGame, BuyingAdRemovalEndsPaidAdsAndKeepsRewardedOnes) {
    // The first pass refuses the purchase, the second buys. Paid ads are blocked as soon as the
    // store is asked, and a refusal has to lift that again: the second pass begins by expecting no
    // block.
    for (const bool buy : {false, true}) {
        EXPECT_FALSE(AdsPolicy::BlockPaidAds());
        IAPManager::instance->BuyProduct(IAPProductRole::RemoveAds, {}, {});
        game.RunFor(1);
        EXPECT_TRUE(AdsPolicy::BlockPaidAds());
        game.Services().store.AnswerPrompt(buy);
        game.RunFor(1);
    }
    EXPECT_THAT(screen.Cards(), IsEmpty());
    EXPECT_FALSE(AdsManager::Instance()->CanShowInterNow());
    WatchRewardedAd();
    // No paid ad got in between the one at boot and the rewarded one.
    EXPECT_THAT(seen, ElementsAre("admob-startup", "max-rewarded"));
}

TEST_F(AdsInGame, ComesBackFromOfflineWithTimeAndSoundRunning) {
    game.network.SetOffline(true);
    game.RunFor(6);
    game.Snapshot("ads-offline");
    EXPECT_EQ(Time::Scale(), 0);

    game.network.SetOffline(false);
    game.RunFor(8);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(AudioListener::IsPaused());
    EXPECT_FALSE(game.Find("PopupNotConnected") || game.Find("PopupNoConnect"));
}

}  // namespace
}  // namespace gabblo
