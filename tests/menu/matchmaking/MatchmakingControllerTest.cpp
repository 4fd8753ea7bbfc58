/*
 * Runs the matchmaking controller inside a hosted menu, from the start of a match to the Play
 * scene. A match starts in one of three ways: a tap on a menu button, a direct call to the
 * controller, or a request left in MenuFlow that the next reload picks up. What came of it is read
 * from the game session, the stored index of the last played versus match, and the log. A test
 * that needs its own level or schedule replaces the controller's data before it starts the match.
 */
#include "core/save/FtueSessionFlow.h"
#include "engine/flow/Time.h"
#include "match/data/MenuFlow.h"
#include "menu/MenuHost.h"
#include "menu/matchmaking/MatchmakingController.h"

namespace gabblo {
namespace {

// The lookup is by object name on each call, so a test need not keep a reference across a reload.
MatchmakingController& Controller(MenuHost& game) {
    return game.Get<MatchmakingController>("Director");
}

// Gives the controller a game of one level.
void UseLevel(MenuHost& game, std::function<LevelData()> make) {
    // The loader is only stored here and runs when a match asks for the level, which is why a test
    // can pass one that throws. A second call replaces both loader and session.
    Assets::Register<LevelData>("OnlyLevel", std::move(make));
    Controller(game).session = std::make_shared<GameSession>(LevelDatabase{{"OnlyLevel"}});
}

TEST(MatchmakingController, TheLobbySeatsTheBotsThatTheMatchWillField) {
    MenuHost game;
    game.OpenAsVeteran(2);
    MenuFlow::RequestAutoStartMatch();
    game.Reload();
    game.WaitForText("Searching for players...  0/4");
    const double opened = Time::Unscaled();
    // The reload has already started the match, so this call reports true without starting
    // another.
    EXPECT_TRUE(Controller(game).BeginMatch(0)) << "a second start is swallowed";

    game.WaitForText("Match found!");
    EXPECT_THAT(Time::Unscaled() - opened, testing::AllOf(testing::Ge(2.1), testing::Le(3.25)));
    // Once the match is found, cancelling has no effect: the Play scene must still load below.
    game.Tap(*game.Find("Cancel"));
    game.RunFor(0.3f);
    game.Snapshot("lobby-full");
    // Three bots and the player make the four seats counted above.
    ASSERT_TRUE(game.Session().Roster().IsValidFor(2, 3));
    for (const auto& bot : game.Session().Roster().entries) EXPECT_TRUE(game.Shows(bot.displayName));
    EXPECT_TRUE(game.Find("Lobby_Slot_0/You") && !game.Find("Lobby_Slot_1/You"));

    game.WaitForScene("Play");
    EXPECT_EQ(game.Session().SelectedLevelIndex(), 2);
    game.ExpectCleanLog();
}

TEST(MatchmakingController, ALineUpTooLargeToDrawIsStillCounted) {
    MenuHost game;
    game.OpenAsVeteran();
    // Nine bots and the player give 10 seats, more than the lobby draws, yet the counter must
    // reach 10/10.
    UseLevel(game, [] { return LevelData{.easyBotCount = 9}; });
    Controller(game).BeginMatch(0);
    game.WaitForText("10/10 player");
    EXPECT_TRUE(game.log.Has("phòng 10 chỗ vượt Max Slots"));
    game.WaitForScene("Play");
}

TEST(MatchmakingController, ALevelWithoutBotsOrDataSkipsTheLobby) {
    MenuHost game;
    game.OpenAsVeteran();
    UseLevel(game, []() -> LevelData { throw std::runtime_error("broken"); });
    // The database holds one level, so index 0 is the only valid one.
    EXPECT_FALSE(Controller(game).BeginMatch(1));

    int skips = 0;
    // A level that fails to load still counts as a started match: the call returns true and the
    // skip callback runs exactly once.
    EXPECT_TRUE(Controller(game).BeginMatch(0, {}, [&] { ++skips; }));
    game.RunFor(1);
    EXPECT_EQ(skips, 1);
    EXPECT_TRUE(game.log.Has("tải LevelData 0 thất bại. broken"));

    UseLevel(game, [] { return LevelData{}; });
    // With no callback given, skipping the lobby loads the Play scene directly.
    Controller(game).BeginMatch(0);
    game.WaitForScene("Play", 1);
}

TEST(MatchmakingController, OnlyADuelThatStartsMovesTheScheduleOn) {
    MenuHost game;
    game.OpenAsVeteran();
    const int last = MatchTables::Shared().versusMatches->Count() - 1;
    // Starting from the last entry shows the wrap: a cancelled duel leaves the index at Count() -
    // 1, and a started one moves it to 0.
    LogicAPI::SetLastPlayedVersusMatch(last);

    game.Tap("OfflineVersus");
    game.Picture("versus-rolling");
    game.Tap("Cancel");
    EXPECT_TRUE(game.Find("Home"));
    EXPECT_FALSE(game.Session().IsOneVsOne());
    EXPECT_EQ(LogicAPI::LastPlayedVersusMatch(), last);

    MenuFlow::RequestAutoStartOneVsOne();
    game.Reload();
    game.WaitFor("Track/Winner");
    game.RunFor(0.5f);
    game.Snapshot("versus-settled");
    EXPECT_TRUE(game.Shows(game.Session().Roster().entries.at(0).displayName));
    EXPECT_EQ(game.Get<VersusPopup>("VersusPopup").topicNameText->text, game.Session().TopicName());
    game.WaitForScene("Play");
    EXPECT_EQ(LogicAPI::LastPlayedVersusMatch(), 0);
    EXPECT_TRUE(game.Session().TakeRoster(1));
    game.ExpectCleanLog();
}

TEST(MatchmakingController, ABrokenScheduleLeavesTheMenuAsItWas) {
    MenuHost game;
    game.OpenAsVeteran();
    const std::pair<VersusMatchDatabase::MatchEntry, std::string> cases[] = {
        {{"Animals", ""}, "trận 1 thiếu entry"},
        {{"Cooking", "Level"}, "trận 1 có topicId 'Cooking' không khớp"},
        {{"Animals", "Missing"}, "trận 1 thiếu LevelData sau khi tải"},
    };
    // Each schedule holds one match, which the log numbers as 1. The controller must be idle and
    // out of duel mode after each failure, so the next case starts from the same menu.
    for (const auto& [match, warning] : cases) {
        Controller(game).matchDatabase = std::make_shared<VersusMatchDatabase>(VersusMatchDatabase{{match}});
        game.Tap("OfflineVersus");
        game.RunFor(1);
        EXPECT_TRUE(game.log.Has(warning)) << warning;
        EXPECT_FALSE(Controller(game).IsBusy() || game.Session().IsOneVsOne());
    }
}

TEST(MatchmakingController, TheFirstRunDuelCannotBeCancelledAndIsNotCounted) {
    MenuHost game;
    game.OpenAsVeteran();
    MatchmakingController& controller = Controller(game);
    // The first attempt names a level that does not exist, and its failure must not mark the
    // session as the first match. The real name is kept to be put back for the second attempt.
    const std::string level = std::exchange(controller.ftueLevelRef, "Missing");
    controller.PlayFtueOneVsOne();
    game.RunFor(1);
    EXPECT_FALSE(FtueSessionFlow::IsFirstMatch());

    controller.ftueLevelRef = level;
    EXPECT_TRUE(controller.PlayFtueOneVsOne());
    game.WaitFor("VersusPopup");
    EXPECT_FALSE(game.Find("Cancel"));
    game.WaitForScene("Play");
    EXPECT_TRUE(FtueSessionFlow::IsFirstMatch());
    EXPECT_EQ(game.Session().TopicName(), "Viral Memes");
    // Still -1, so this duel has not moved the regular schedule.
    EXPECT_EQ(LogicAPI::LastPlayedVersusMatch(), -1);
}

}  // namespace
}  // namespace gabblo
