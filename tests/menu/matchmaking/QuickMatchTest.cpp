/*
 * Plays online quick matches over a fake network, from the tap on the menu button to the
 * OnlinePlay scene or back home. The fixture opens the menu, Search connects, and the test then
 * adds a second player, sends a server message or cuts the line. RoomClient and OnlineMatchContext
 * are reached statically rather than through the MenuHost, so coming home is only complete when
 * both have let go of their session and match.
 */
#include "fakenet/RoomPlayer.h"
#include "match/characters/CharacterAvatarDatabase.h"
#include "menu/MenuHost.h"
#include "menu/matchmaking/VersusPopup.h"
#include "online/OnlineMatchContext.h"
#include "online/RoomClient.h"
#include "ui/overlays/LoadingManager.h"

namespace gabblo {
namespace {

class QuickMatchTest : public testing::Test {
protected:
    QuickMatchTest() { game.OpenAsVeteran(); }

    // The assertion leaves only this function, not the calling test. The extra half second lets
    // the search request reach the server, so that a test can answer it as request 0.
    void Search() {
        game.Tap("OnlineVersus");
        ASSERT_TRUE(game.RunUntil(RoomClient::IsConnected));
        game.RunFor(0.5f);
    }

    void ExpectBackHome() {
        game.WaitUntilGone("VersusPopup");
        // The popup being gone is not enough: the home button must also accept a tap again.
        EXPECT_TRUE(game.RunUntil([&] { return game.CanTap("Challenge"); }));
        EXPECT_FALSE(RoomClient::HasSession() || OnlineMatchContext::HasMatch());
    }

    // This is the newest connection, so it must be asked for after Search. Counts of commands then
    // start afresh with each search.
    FakeConnection& Server() { return game.network.LastConnection(); }

    MenuHost game;
};

TEST_F(QuickMatchTest, ShowsTheRealOpponentAndTopicAndKeepsTheConnection) {
    Search();
    game.Snapshot("online-searching");
    EXPECT_FALSE(game.Find("Cancel"));
    EXPECT_TRUE(LogicAPI::IsTutorialCompleted("home_one_vs_one"));
    RoomPlayer ada(game.network, {.name = "Ada", .characterId = "Panda"});
    ada.FindMatch();

    game.WaitFor("Track/Winner");
    const auto& popup = game.Get<VersusPopup>("VersusPopup");
    const TopicDatabase& topics = *MatchTables::Shared().topics;
    // One more step lets the popup fill in its texts after the winner marker appears.
    game.Step();
    EXPECT_EQ(popup.botSlot->nameText->text, "Ada");
    EXPECT_EQ(popup.botSlot->iconImage->sprite, CharacterAvatarDatabase::Shared()->GetAvatar("Panda"));
    EXPECT_EQ(topics.entries.at(topics.IndexOfTopic(OnlineMatchContext::TopicId())).displayName,
              popup.topicNameText->text);

    game.WaitForScene("OnlinePlay");
    game.RunFor(1);
    EXPECT_TRUE(RoomClient::IsConnected() && OnlineMatchContext::HasMatch());
    // The single request is the search itself, so the stage has taken over the open connection
    // without asking to join again.
    EXPECT_EQ(Server().Requests().size(), 1u);
    game.ExpectCleanLog();
}

TEST_F(QuickMatchTest, ARefusalEndsTheSearch) {
    const Json duel = Json::array({{{"seat", 0}}, {{"seat", 1}}});
    const struct {
        std::function<void(FakeConnection&)> answer;
        const char* shown;
        RoomCommand farewell;
    } cases[] = {
        {[](FakeConnection& server) {
             server.Ack(0, {{"err", RoomError::AlreadyInQueue}});
         },
         "Already in queue", RoomCommand::CancelFind},
        {[](FakeConnection& server) {
             server.Ack(0, {{"err", RoomError::Timeout}});
         },
         "Error 1", RoomCommand::CancelFind},
        {[&](FakeConnection& server) {
             server.Push(RoomCommand::MatchStart,
                         {{"code", "ABC123"}, {"mode", "pvp"}, {"rounds", 1e9}, {"mySeat", 0}, {"seats", duel}});
         },
         "Error 1", RoomCommand::LeaveRoom},
    };
    // The fake rooms stay silent, so the only answer is the one each case sends.
    game.network.roomsAnswer = false;
    for (const auto& [answer, shown, farewell] : cases) {
        SCOPED_TRACE(shown);
        Search();
        answer(Server());
        game.WaitForText(shown);
        ExpectBackHome();
        EXPECT_EQ(Server().Count(farewell), 1);
        // Two cases in a row show the same text, so the old message needs time to go before the
        // next search.
        game.RunFor(4);
    }
}

TEST_F(QuickMatchTest, AServerThatCannotBeReachedIsNamedAsTheReason) {
    game.network.connects = FakeNetwork::Connects::Fail;
    // Search cannot be used here, since it waits for a connection that never comes.
    game.Tap("OnlineVersus");
    game.WaitForText("Cannot connect to server");
    ExpectBackHome();
}

TEST_F(QuickMatchTest, ALostSearchLeadsHomeAndALostMatchGoesOnToItsStage) {
    Search();
    Server().Cut();
    game.WaitForText("Connection lost");
    ExpectBackHome();

    // Once the match is announced, a resume token is held, and the stage resumes the seat with it.
    const std::function<bool()> moments[] = {OnlineMatchContext::HasMatch,
                                             [] { return LoadingManager::Instance()->IsShowing(); }};
    // The line is cut at two moments, as soon as the match is known and again while the loading
    // screen is up. Both must reach the stage with the same room code.
    for (const auto& reached : moments) {
        Search();
        ASSERT_TRUE(game.RunUntil(reached));
        // The code is copied before the cut, to show afterwards that the context still describes
        // the same match.
        const std::string code = OnlineMatchContext::Code();
        Server().Cut();
        game.WaitForScene("OnlinePlay");
        EXPECT_EQ(OnlineMatchContext::Code(), code);
        EXPECT_FALSE(OnlineMatchContext::ResumeToken().empty());
        // The client's session is gone while the context keeps code and token, which is all that
        // resuming needs.
        EXPECT_FALSE(RoomClient::HasSession());
        game.Reload();
    }
}

TEST_F(QuickMatchTest, LeavingTheSceneLeavesTheQueue) {
    Search();
    // Reloading destroys the menu in mid-search, and the server must hear of it exactly once.
    game.Reload();
    EXPECT_EQ(Server().Count(RoomCommand::CancelFind), 1);
    ExpectBackHome();
}

TEST_F(QuickMatchTest, QuittingLeavesTheRoom) {
    Search();
    ASSERT_TRUE(game.RunUntil(OnlineMatchContext::HasMatch));
    game.Quit();
    // The match has been announced by now, so quitting gives up a seat in a room and not a place
    // in the queue.
    EXPECT_EQ(Server().Count(RoomCommand::LeaveRoom), 1);
}

TEST_F(QuickMatchTest, AnAnnouncedMatchIsJoinedOnlyIfItWasWanted) {
    game.network.roomsAnswer = false;
    const auto announce = [&](const char* mode) {
        // The connection is opened without the menu, so no search is under way when the match is
        // announced. An unasked "pvp" match is therefore left, while a "custom" one is joined.
        RoomClient::Request(RoomCommand::CreateRoom);
        ASSERT_TRUE(game.RunUntil(RoomClient::IsConnected));
        Server().Push(RoomCommand::MatchStart, {{"code", "123456"},
                                                {"mode", mode},
                                                {"mySeat", 0},
                                                {"seats", Json::array({{{"seat", 0}}, {{"seat", 1}}})}});
        game.RunFor(1);
    };
    announce("pvp");
    EXPECT_EQ(Server().Count(RoomCommand::LeaveRoom), 1);
    ExpectBackHome();

    announce("custom");
    EXPECT_EQ(Scenes::ActiveName(), "OnlinePlay");
}

}  // namespace
}  // namespace gabblo
