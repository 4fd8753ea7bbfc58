/*
 * Checks the level list: the page and cell states it opens with, paging, starting and cancelling a
 * match, and what it does after a finished one. Requests made through MenuFlow wait until the menu
 * or the list picks them up, so tests make them before Reload or before the tap that opens the
 * list. Cells are named by their place on the page, so Level0 is a different level on each page.
 */
#include "ads/VoctoAdsConfig.h"
#include "core/save/FtueSessionFlow.h"
#include "match/data/MenuFlow.h"
#include "menu/MenuHost.h"
#include "menu/levels/LevelSelectPopup.h"
#include "ui/overlays/LoadingManager.h"

namespace gabblo {
namespace {

// A letter for each cell: done, current, locked or hidden; in capitals with the badge.
std::string Cells(const LevelSelectPopup& popup) {
    std::string cells;
    for (const LevelButton* cell : popup.slots) {
        // The state serves as an index into the letters, so the enum must keep the order
        // completed, current, locked. A current cell with the badge gives "C".
        const char* letters = cell->IsFeatureUnlockVisualActive() ? "DCL" : "dcl";
        cells += cell->Owner().IsActiveSelf() ? letters[static_cast<int>(cell->State())] : '-';
    }
    return cells;
}

TEST(LevelSelect, OpensOnThePageOfTheCurrentLevel) {
    MenuHost game;
    game.OpenAsVeteran();
    game.Tap("Challenge");
    auto& popup = game.Get<LevelSelectPopup>("LevelSelectPopup");

    // Each row has the level count, the highest unlocked level, the page and the cells. A page
    // holds 8 cells, so level 12 is on page 1 in cell 4, after four finished ones. The highest
    // level is clamped: -1 becomes 0, and 99 of 20 becomes 19. With no levels all cells are
    // hidden.
    const std::tuple<int, int, int, std::string> cases[] = {
        {20, -1, 0, "clLlllll"}, {20, 2, 0, "ddClllll"},  {20, 3, 0, "dddcllll"}, {20, 12, 1, "ddddclll"},
        {20, 99, 2, "dddc----"}, {16, 15, 1, "dddddddc"}, {0, 5, 0, "--------"},
    };
    for (const auto& [count, highest, page, cells] : cases) {
        // The same popup is shown again for each row, so nothing from the row before may remain in
        // its cells.
        popup.Show(count, highest, {});
        EXPECT_EQ(popup.CurrentPage(), page) << cells;
        EXPECT_EQ(Cells(popup), cells);
    }
}

TEST(LevelSelect, PagesAndKeepsLockedLevelsShut) {
    MenuHost game;
    game.OpenAsVeteran(12);
    game.Tap("Challenge");
    game.Picture("levels-page-2");
    game.Tap("LevelSelectPopup/Next");
    // Level 12 opened page 1, so Next leads to the third and last page, whose first cell is level
    // 16, shown as 17. It is still locked, and tapping it must not open a lobby.
    EXPECT_TRUE(game.Shows("17"));
    EXPECT_FALSE(game.Find("LevelSelectPopup/Next"));
    game.Tap(*game.Find("Level0"));
    game.RunFor(1);
    EXPECT_FALSE(game.Find("MatchmakingPopup"));

    game.Tap("Previous");
    game.Tap("Previous");
    EXPECT_TRUE(game.Shows("01"));
    EXPECT_FALSE(game.Find("Previous"));
    game.TapAt({5, 5});
    game.WaitUntilGone("LevelSelectPopup");
}

TEST(LevelSelect, CancellingTheLobbyLeadsBackAndForgetsTheLineUp) {
    MenuHost game;
    game.OpenAsVeteran();
    game.Tap("Challenge");
    game.Tap("Level2");
    game.WaitForText("2/4 player");
    game.Snapshot("lobby-filling");
    EXPECT_FALSE(game.Find("Home"));
    game.Tap("Cancel");
    game.WaitFor("LevelSelectPopup");
    // Long enough for a lobby that was not really cancelled to fill up and start its match.
    game.RunFor(6);
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
    EXPECT_TRUE(game.Find("Home"));
    EXPECT_EQ(game.Session().Roster().Count(), 0);
    EXPECT_FALSE(game.Session().SelectedLevel());

    // A new choice after the cancelled one must carry through to the match and be saved as the
    // last level played.
    game.Tap("Level1");
    game.WaitForScene("Play");
    EXPECT_TRUE(game.Session().Roster().IsValidFor(1, 2));
    EXPECT_EQ(LogicAPI::LastPlayedLevel(), 1);
    game.ExpectCleanLog();
}

TEST(LevelSelect, EveryStartButTheVeryFirstHasItsAd) {
    MenuHost game({.mode = AdMode::Normal});
    game.Services().SetAdScript({.closeAfter = 1});
    LogicAPI::SetPlayerName("Mia");
    game.Open();
    game.RunFor(120);
    VoctoAdsConfig::enable_inter_after_btn_play = VoctoAdsConfig::enable_native_after_btn_play = true;
    // Stops at whichever comes first, a fullscreen ad or the match. If the menu is still the
    // active scene by then, it was the ad.
    const auto anAdComesFirst = [&] {
        EXPECT_TRUE(
            game.RunUntil([&] { return game.Services().screen.Fullscreen() || Scenes::ActiveName() == "Play"; }));
        return Scenes::ActiveName() == "Menu";
    };

    game.Tap("Challenge");
    EXPECT_FALSE(anAdComesFirst());

    // Once the first match has ended, the same level counts as an ordinary start and gets its ad.
    FtueSessionFlow::EndFirstMatch();
    MenuFlow::RequestOpenLevelSelect();
    game.Reload();
    game.Tap("Level0");
    EXPECT_TRUE(anAdComesFirst());
    game.WaitForScene("Play");
}

TEST(LevelSelect, TakesDownTheOverlayOfAFinishedMatchEvenIfItCannotOpen) {
    MenuHost game;
    game.OpenAsVeteran();
    // An empty template takes the place of the popup, so the list cannot open. The loading overlay
    // must come down all the same, or the player would be stuck behind it.
    Assets::RegisterTemplate("LevelSelectPopup", [](Object&) {});
    LoadingManager::Instance()->ShowLoading({}, false);
    MenuFlow::RequestOpenLevelSelect();
    game.Reload();
    EXPECT_TRUE(game.RunUntil([] { return !LoadingManager::Instance()->IsShowing(); }));
}

TEST(LevelSelect, ClosingTheAnnouncementStaysOnTheLevelsWithNoHint) {
    MenuHost game;
    game.OpenAsVeteran();
    // No reload is needed here: opening the list is enough to bring up the announcement.
    MenuFlow::RequestShowOneVsOneUnlock();
    game.Tap("Challenge");
    game.Tap("PopupOneVsOneUnlocked/Close");
    game.WaitUntilGone("PopupOneVsOneUnlocked");
    EXPECT_TRUE(game.CanTap("Level3"));
    // The hint belongs to accepting the offer. Closing it leaves the player among the levels, with
    // no hand pointing elsewhere.
    EXPECT_FALSE(game.Find("TutorialHand"));
    EXPECT_EQ(game.CountEvents("click_1vs1_unlock_close"), 1);
}

}  // namespace
}  // namespace gabblo
