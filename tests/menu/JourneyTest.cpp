/*
 * Plays the game by taps alone, from the naming of a new player through the first wins, a purchase
 * and a duel to a restart. The helpers have to run in this order, since each one starts on the
 * screen and with the progress that the one before it left. Both hosts use the same data
 * directory, so what the second one shows must have come from saved data.
 */
#include "game/MatchDriver.h"
#include "menu/MenuHost.h"
#include "menu/levels/LevelButton.h"
#include "ui/widgets/UIToggleSwitch.h"

namespace gabblo {
namespace {

// Accented letters and an emoji take several bytes each in UTF-8, so typing, saving and showing
// the name must all keep them whole.
constexpr char playerName[] = "Ngọc Ánh🎤";

void Win(MenuHost& game) {
    MatchDriver::PlayToResult(game, MatchDriver::Voice::Good);
    // A failed ASSERT_TRUE returns from this helper only; the calling test goes on.
    ASSERT_TRUE(game.Shows("YOU WIN!"));
}

void ChooseAName(MenuHost& game) {
    game.WaitFor("PopupPlayerName");
    game.Picture("journey-01-naming");
    // With neither the home buttons nor a close button in reach, confirming a name is the only way
    // on.
    EXPECT_FALSE(game.Find("Challenge") || game.Find("PopupPlayerName/Close"));
    game.Tap("NameInput");
    game.Picture("journey-02-editing");
    game.Type(playerName);
    game.Tap("Confirm");
    game.WaitUntilGone("PopupPlayerName");
}

void WinTheFirstThreeLevels(MenuHost& game) {
    game.Picture("journey-03-new-home");
    EXPECT_TRUE(game.Find("Challenge/TutorialHand") && game.Find("OnlineVersus/Lock"));
    // The first match starts straight from the home screen. The later ones are chosen in the level
    // list, where numbering starts at 0, so Level1 and Level2 are the second and third levels.
    game.Tap("Challenge");
    Win(game);
    for (const std::string level : {"1", "2"}) {
        game.Tap("PopupResult/Next");
        game.WaitFor("LevelSelectPopup");
        game.Picture("journey-04-levels-" + level);
        game.Tap("Level" + level);
        game.WaitForText("Match found!");
        Win(game);
    }
    game.Tap("PopupResult/Next");
    game.WaitFor("PopupOneVsOneUnlocked");
    game.RunFor(0.5f);
    game.Picture("journey-05-unlocked");
    game.Tap("TryNow");
    game.WaitUntilGone("LevelSelectPopup");
    game.Picture("journey-06-hint");
    // After the third win the hand has moved from Challenge to the newly unlocked mode.
    EXPECT_TRUE(game.Find("OnlineVersus/TutorialHand"));
    EXPECT_FALSE(game.Find("Lock"));
}

// Three wins pay for the cheapest character.
void BuyTheFrog(MenuHost& game) {
    game.Tap("Characters");
    game.Tap("CharacterSlot_3");
    game.Picture("journey-07-picker");
    game.Tap("Select");
    // One tap on Select both buys the character and equips it.
    EXPECT_TRUE(game.Shows("SELECTED"));
    game.Tap("CharacterSelectPopup/Close");
}

void WinADuel(MenuHost& game) {
    game.Tap("OfflineVersus");
    Win(game);
    EXPECT_TRUE(game.Session().IsOneVsOne());
    // Leaving a duel leads to the versus popup, which has to be cancelled to get back to the home
    // screen.
    game.Tap("PopupResult/Next");
    game.Tap("VersusPopup/Cancel");
}

TEST(Journey, ANewPlayerReachesEverythingAndFindsItKeptAfterARestart) {
    const TempDirectory data;
    {
        // The inner block destroys this host before the second one opens the same directory. The
        // directory is declared outside it and so outlives both.
        MenuHost game({.host{.dataDirectory = data.Path()}});
        game.Boot();
        ChooseAName(game);
        WinTheFirstThreeLevels(game);
        BuyTheFrog(game);
        WinADuel(game);
        game.Tap("Settings");
        game.Tap("MusicRow/Music");
        game.Picture("journey-08-settings");
        game.Tap("SettingsPopup/Close");
        game.ExpectCleanLog();
    }

    MenuHost game({.host{.dataDirectory = data.Path()}});
    game.Boot();
    game.RunFor(1);
    game.Picture("journey-09-restarted");
    EXPECT_FALSE(game.Find("PopupPlayerName") || game.Find("TutorialHand") || game.Find("Lock"));
    EXPECT_TRUE(game.Shows(playerName) && game.Shows("50"));
    EXPECT_EQ(LogicAPI::PlayerCharacter(), "Frog");
    EXPECT_EQ(LogicAPI::LastPlayedVersusMatch(), 0);

    game.Tap("Settings");
    EXPECT_FALSE(game.Get<UIToggleSwitch>("MusicRow/Music").IsOn());
    game.Tap("SettingsPopup/Close");
    game.Tap("Challenge");
    // Levels 0 to 2 are won, which makes Level3 the one to play next.
    EXPECT_EQ(game.Get<LevelButton>("Level3").State(), LevelSlotState::Current);
    game.ExpectCleanLog();
}

}  // namespace
}  // namespace gabblo
