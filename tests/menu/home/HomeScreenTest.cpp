/*
 * Opens the home screen with different saved progress, permissions and ad settings, then taps its
 * controls and reads the outcome from the screen, the save and the recorded events. Progress is
 * mostly set before the menu opens, because the menu decides from it what is locked or offered.
 * The last test visits the screens in turn and measures their buttons in several window sizes.
 */
#include "ads/layout/PopupSafeFit.h"
#include "core/events/EventDispatcher.h"
#include "core/save/DataManager.h"
#include "core/save/FtueSessionFlow.h"
#include "match/data/MenuFlow.h"
#include "menu/CoinText.h"
#include "menu/MenuHost.h"
#include "menu/home/UIMenuManager.h"

namespace gabblo {
namespace {

constexpr char lockedMessage[] = "Win Level 3 Challenge to unlock this mode";

TEST(HomeScreen, LockedModesSayHowToUnlockThem) {
    MenuHost game;
    // Two wins are one short of what the message asks for.
    game.OpenAsVeteran(2);
    EXPECT_FALSE(game.Find("DebugUnlock"));
    for (const std::string button : {"OnlineVersus", "OfflineVersus", "CustomRoom", "Characters"}) {
        EXPECT_TRUE(game.Find(button + "/Lock"));
        game.Tap(button);
        game.Picture("home-locked");
        EXPECT_TRUE(game.Shows(lockedMessage)) << button;
        game.RunFor(3);
        // The message has to go by itself and leave the home screen usable before the next locked
        // button is tried.
        EXPECT_TRUE(game.CanTap("Challenge") && !game.Shows(lockedMessage)) << button;
    }
    // Both versus buttons were tapped, yet click_1vs1 is expected once, so only one of them
    // reports it.
    for (const char* event : {"click_1vs1", "click_custom_room", "click_character"}) {
        EXPECT_EQ(game.CountEvents(event), 1) << event;
    }

    // The request is picked up when the menu loads, so it comes before Reload. It must meet the
    // same lock as a tap on the button.
    MenuFlow::RequestOpenCustomRoom();
    game.Reload();
    EXPECT_TRUE(game.Shows(lockedMessage));
}

TEST(HomeScreen, TheDebugButtonUnlocksTheModes) {
    MenuHost game({.debug = true});
    game.OpenAsVeteran(1);
    // The marker gets a place and size of its own, so the later comparison shows that unlocking
    // moves the Settings button onto it.
    Object& marker = game.Find("Home")->AddChild("Marker");
    marker.rect = {.anchoredPosition{30, 40}, .sizeDelta{100, 100}};
    game.Get<UIMenuManager>("Director").positionNewForBtnSetting = marker;
    game.Picture("home-debug");

    game.Tap("DebugUnlock");
    EXPECT_FALSE(game.Find("Lock"));
    EXPECT_EQ(game.Find("Settings")->WorldRect(), marker.WorldRect());
    game.Tap("Characters");
    game.WaitFor("CharacterSelectPopup");
}

TEST(HomeScreen, TheFirstChallengeWaitsForTheMicrophoneUnlessThatIsRefusedForGood) {
    MenuHost game;
    LogicAPI::SetPlayerName("Mia");
    game.microphone.Deny();
    game.Open();
    // Opening the menu asks once. Each tap on Challenge asks again, which makes three in the end.
    EXPECT_EQ(game.microphone.permissionRequests, 1);

    game.Tap("Challenge");
    game.RunFor(2);
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
    EXPECT_TRUE(game.log.Has("chưa có quyền micro"));

    // A plain refusal kept the player in the menu, since the next tap can ask again. A refusal for
    // good must not lock the player out, so the match starts without the microphone.
    game.microphone.Deny(PermissionAnswer::DeniedForGood);
    game.Tap("Challenge");
    game.WaitForScene("Play");
    EXPECT_EQ(game.microphone.permissionRequests, 3);
    EXPECT_TRUE(FtueSessionFlow::IsFirstMatch());
}

TEST(HomeScreen, TheOfferGoesAsSoonAsAdsAreRemoved) {
    MenuHost game;
    game.OpenAsVeteran();
    game.Tap("RemoveAds");
    game.Tap("PopupRemoveAds/Close");
    game.WaitUntilGone("PopupRemoveAds");
    // Closing the offer is not a purchase, so its button stays.
    EXPECT_TRUE(game.Find("RemoveAds"));

    // The flag is saved before the event goes out. No frame runs between the event and the check,
    // so the button has to disappear during the dispatch.
    DataManager::Instance()->IAPPref().MarkRemovedAd();
    EventDispatcher::Dispatch<EventDefine::OnRemovedAds>();
    EXPECT_FALSE(game.Find("RemoveAds"));
}

TEST(HomeScreen, SettingsFollowAnAdAndSaveAtOnce) {
    MenuHost game({.mode = AdMode::Normal});
    game.Services().SetAdScript({.closeAfter = 1});
    LogicAPI::SetHapticsEnabled(false);
    game.OpenAsVeteran();
    game.RunFor(120);
    game.Picture("home-with-banner");

    game.Tap("Settings");
    ASSERT_TRUE(game.RunUntil([&] { return game.Services().screen.Fullscreen().has_value(); }));
    // While the ad covers the screen, the popup must not be open behind it.
    EXPECT_FALSE(game.Find("SettingsPopup"));
    game.Tap("VibrationRow/Vibration");
    // The setting is read while the popup is still open, so the tap itself must have saved it.
    // Switching on gives one vibration as a sample; switching off adds none.
    EXPECT_TRUE(LogicAPI::HapticsEnabled());
    EXPECT_EQ(game.platform.vibrations, 1);
    game.Tap("VibrationRow/Vibration");
    EXPECT_FALSE(LogicAPI::HapticsEnabled());
    EXPECT_EQ(game.platform.vibrations, 1);

    EXPECT_TRUE(game.Find("Popups/Shadow"));

    // Take empties the record, so the count below covers only what Restore asks of the store.
    game.Services().store.calls.Take();
    game.Tap("Restore");
    game.RunFor(1);
    EXPECT_EQ(game.Services().store.calls.Count("purchases"), 1);
}

TEST(HomeScreen, EscapeDoesWhatTheTopPopupsCloseButtonDoes) {
    MenuHost game;
    // Open is used without a saved name, which brings up the name popup.
    game.Open();
    game.WaitFor("PopupPlayerName");
    game.RunFor(1);
    game.Press(Key::Escape);
    game.RunFor(1);
    EXPECT_TRUE(game.Find("PopupPlayerName")) << "a new player's name popup has no close button";

    game.OpenAsVeteran();
    for (const std::string popup : {"SettingsPopup", "PopupRemoveAds"}) {
        game.Tap(popup == "SettingsPopup" ? "Settings" : "RemoveAds");
        game.WaitFor(popup);
        game.RunFor(1);
        game.Press(Key::Escape);
        game.WaitUntilGone(popup);
    }
    // With no popup left, Escape must leave the home screen as it is.
    game.Press(Key::Escape);
    game.RunFor(1);
    EXPECT_TRUE(game.CanTap("Challenge"));
    game.ExpectCleanLog();
}

TEST(HomeScreen, CoinsAreGroupedInThousands) {
    const TestHost host;
    for (const auto& [balance, text] : {std::pair(0, "0"), {999, "999"}, {1000, "1,000"}, {123456789, "123,456,789"}}) {
        // ClaimCoin adds to the balance, so only the difference is claimed: going from 999 to 1000
        // claims 1. The balances are listed in rising order to keep that difference from being
        // negative.
        LogicAPI::ClaimCoin(balance - LogicAPI::Coin());
        EXPECT_EQ(CoinBalanceText(), text);
    }
}

// Every control that can be reached lies within the window and above the banner, and no two of them overlap.
void ExpectRoomForEveryControl(MenuHost& game, const std::string& screen) {
    game.WaitFor(screen);
    game.RunFor(0.6f);
    game.Snapshot("banner-" + screen);
    // 1280 by 720 comes last, so the window has that size for the taps that follow.
    for (const Vec2& size : {Vec2(1024, 768), Vec2(2560, 1080), Vec2(1280, 720)}) {
        game.Resize(size);
        game.Step(2);
        // y grows upwards, so the free area begins at the height of the banner, which depends on
        // the screen's density.
        const Rect free{{0, PopupSafeFit::BannerHeightPixels(Screen::Dpi())}, size};
        std::vector<Rect> taken;
        for (const EasyButton* button : game.Find(screen)->GetAllInChildren<EasyButton>()) {
            if (button->Owner().name == "Outside") continue;
            SCOPED_TRACE(fmt::format("{}/{} at {}", screen, button->Owner().name, size.x));
            const Rect area = button->Owner().WorldRect();
            EXPECT_TRUE(free.Contains(area.min) && free.Contains(area.max));
            for (const Rect& other : taken) {
                // Two areas overlap only if they share a positive length in both directions. One
                // ending at x = 100 and another starting there share 0, which is allowed.
                const Vec2 shared = glm::min(area.max, other.max) - glm::max(area.min, other.min);
                EXPECT_LE(std::min(shared.x, shared.y), 0);
            }
            taken.push_back(area);
        }
    }
}

TEST(HomeScreen, EveryScreenFitsEveryWindow) {
    MenuHost game({.mode = AdMode::Normal, .debug = true});
    // Ads close almost at once, so they barely delay the way from screen to screen.
    game.Services().SetAdScript({.closeAfter = 0.1});
    game.OpenAsVeteran(12);
    game.RunFor(10);
    ExpectRoomForEveryControl(game, "Home");

    // The order matters: LevelSelectPopup has no exit listed and stays open, because Level1 in the
    // next row is tapped inside it.
    const std::tuple<std::string, std::string, std::string> screens[] = {
        {"Profile", "PopupChangeName", "Close"},         {"Settings", "SettingsPopup", "Close"},
        {"Characters", "CharacterSelectPopup", "Close"}, {"OfflineVersus", "VersusPopup", "Cancel"},
        {"Challenge", "LevelSelectPopup", ""},           {"Level1", "MatchmakingPopup", "Cancel"},
    };
    for (const auto& [button, screen, exit] : screens) {
        game.Tap(button);
        ExpectRoomForEveryControl(game, screen);
        if (!exit.empty()) game.Tap(screen + "/" + exit);
    }
}

}  // namespace
}  // namespace gabblo
