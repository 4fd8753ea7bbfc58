/*
 * Cuts the game's connection at different moments and checks whether the seat is resumed or the
 * match ends. Most tests open the game, start a duel with `ada`, wait for a certain push and then
 * cut. The switches of the fake network decide what the next attempt to connect meets, so they are
 * set before the cut. Resume requests are counted as evidence of what the client tried.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "online/OnlineHost.h"
#include "online/OnlineMatchContext.h"
#include "online/RoomClient.h"
#include "protocol/OnlinePayload.h"

namespace gabblo {
namespace {

class ConnectionLossTest : public testing::Test {
protected:
    // Adds up all connections, the closed ones included, because each new attempt opens another.
    int Count(RoomCommand command) const {
        int count = 0;
        for (const FakeConnection* connection : game.network.Connections()) count += connection->Count(command);
        return count;
    }

    // The server cannot be reached from then on.
    void CutInRound(int round) {
        game.WaitUntil([&] { return game.Received(RoomCommand::RoundPrepare, round); }, "The round did not come.");
        // Has to come before the cut, or the first attempt to reconnect could succeed.
        game.network.serverUp = false;
        game.Server().Cut();
        game.WaitForText("Reconnecting...");
    }

    OnlineHost game;
    RoomPlayer ada{game.network, {.name = "Ada"}};
};

TEST_F(ConnectionLossTest, OnceTheMatchResultHasComeADropEndsTheMatch) {
    // Two moments: the result has been received, and the result screen is open. The first has to
    // stay first, because the push it looks for remains on record during the second match.
    const std::function<bool(const OnlineHost&)> moments[] = {
        [](const OnlineHost& game) { return !game.LastPush(RoomCommand::MatchResult).is_null(); },
        [](const OnlineHost& game) { return game.Find("PopupResult/Ranking_Item_0") != nullptr; },
    };
    game.Open();
    for (const auto& reached : moments) {
        game.StartDuel(ada);
        game.WaitUntil([&] { return reached(game); }, "The moment did not come.");
        game.Server().Cut();
        game.WaitForText("Connection lost");
        game.RunFor(0.5f);
        game.Snapshot("online-connection-lost");
        if (const Object* panel = game.Find("PopupResult/Panel")) {
            const Rect plate = game.Find("OnlineStatus/Plate")->WorldRect();
            // Two rectangles overlap only if each begins before the other ends, on both axes.
            // Edges that merely touch do not count: with 0 to 10 and 10 to 20, 10 > 10 is false.
            for (const Rect& covered : {panel->WorldRect(), game.Find("PopupResult/Title")->WorldRect()})
                EXPECT_FALSE(plate.max.x > covered.min.x && covered.max.x > plate.min.x &&
                             plate.max.y > covered.min.y && covered.max.y > plate.min.y)
                    << "the status hides part of the result";
        }
        game.ExpectBackHome();
        EXPECT_EQ(Count(RoomCommand::Resume), 0);
        // Frees Ada for the next room, which StartDuel has her join.
        ada.Leave();
    }
}

TEST_F(ConnectionLossTest, AServerThatStaysAwayEndsTheResumeWhenItsWindowCloses) {
    game.Open();
    game.StartDuel(ada);
    CutInRound(2);
    // Taken after the cut, so that only the attempts made from here on are counted.
    const std::size_t connections = game.network.Connections().size();
    game.RunFor(27);
    game.Snapshot("online-reconnecting-offline");
    EXPECT_EQ(Scenes::ActiveName(), "OnlinePlay");
    // 27 s with an attempt every 2 s makes about 13; asking for 10 leaves some slack.
    EXPECT_GE(game.network.Connections().size(), connections + 10) << "it tries again every 2 s";
    EXPECT_TRUE(game.Shows("No connection"));
    EXPECT_FALSE(game.Shows("Reconnecting...")) << "the status gives way to the notice that says as much";

    // Nobody taps anything: the client gives up by itself and goes home.
    game.WaitForScene("Menu");
    game.network.serverUp = true;  // or the menu would say that the game is offline
    game.ExpectBackHome();
    EXPECT_THAT(game.log.Errors(), testing::IsEmpty());
}

TEST_F(ConnectionLossTest, ADropDuringTheVersusIntroIsResumedOnTheStage) {
    game.Open();
    game.Tap("OnlineVersus");
    game.WaitUntil(RoomClient::IsConnected, "The search did not connect.");
    ada.FindMatch();
    game.WaitUntil(OnlineMatchContext::HasMatch, "No match was announced.");
    // The match is known but its scene is not yet loaded. The server stays up, so an attempt to
    // resume can succeed.
    game.Server().Cut();
    game.WaitForScene("OnlinePlay");
    game.WaitForText("Reconnecting...");
    game.Snapshot("online-versus-reconnecting");

    game.PlayToResult();
    EXPECT_EQ(Count(RoomCommand::Resume), 1);
    EXPECT_EQ(game.Ranking(), OnlineHost::RankingOf(ada));
    game.Tap("PopupResult/Next");
    game.ExpectBackHome();
}

TEST_F(ConnectionLossTest, AResumeThatTheServerRefusesEndsTheMatchAtOnce) {
    game.network.rules.resumeWindow = 3;
    game.Open();
    game.StartDuel(ada);
    CutInRound(2);
    // Ada drops out as well, so no player is connected to the match while the window runs out.
    ada.Cut();
    // Twice the server's window of 3 s, while the client is still trying, as the next check shows.
    game.RunFor(6);
    ASSERT_EQ(Scenes::ActiveName(), "OnlinePlay");

    game.network.serverUp = true;
    game.WaitForScene("Menu", 8);
    game.ExpectBackHome();
    // At least one resume was sent, so the match did not end merely because the client stopped
    // trying.
    EXPECT_GE(Count(RoomCommand::Resume), 1);
}

TEST_F(ConnectionLossTest, AResumeHeldBackByTheServersLimitsIsTriedAgain) {
    game.Open();
    game.StartDuel(ada);
    game.WaitUntil([&] { return game.Received(RoomCommand::RoundPrepare, 2); }, "The round did not come.");
    // Silences the server so that the test can answer the first resume itself.
    game.network.roomsAnswer = false;
    game.Server().Cut();
    game.WaitUntil([&] { return Count(RoomCommand::Resume) == 1; }, "No resume was sent.");
    // The resume is the newest request on the newest connection.
    game.Server().Ack(game.Server().Requests().size() - 1, {{"err", static_cast<int>(RoomError::RateLimited)}});
    game.network.roomsAnswer = true;

    game.PlayToResult();
    // One that was held back and one that went through.
    EXPECT_EQ(Count(RoomCommand::Resume), 2);
}

TEST_F(ConnectionLossTest, LeavingWhileReconnectingStopsTryingAndGoesHome) {
    game.Open();
    game.StartDuel(ada);
    game.WaitUntil([&] { return game.Received(RoomCommand::RoundPrepare, 1); }, "The round did not come.");
    // The attempt to connect stays open, so the game remains in its reconnecting state for as long
    // as the test needs.
    game.network.connects = FakeNetwork::Connects::Hang;
    game.Server().Cut();
    game.WaitForText("Reconnecting...");
    game.Snapshot("online-reconnecting");

    game.Tap("Home");
    game.RunFor(0.5f);
    EXPECT_FALSE(game.Shows("Reconnecting...")) << "the dialog's title and close button are not covered";
    game.Tap("PopupBackHome/Stay");
    EXPECT_TRUE(game.RunUntil([&] { return game.Shows("Reconnecting..."); }, 1));

    game.Tap("Home");
    game.Tap("PopupBackHome/Leave");
    // Counted after leaving. In the 10 s that follow, a client still trying every 2 s would add
    // several connections.
    const std::size_t connections = game.network.Connections().size();
    game.ExpectBackHome();
    game.RunFor(10);
    EXPECT_EQ(game.network.Connections().size(), connections);
}

TEST_F(ConnectionLossTest, QuittingMidMatchGivesTheSeatToABot) {
    game.Open();
    game.StartDuel(ada);
    game.WaitUntil([&] { return game.Received(RoomCommand::RoundPrepare, 1); }, "Round 1 did not come.");
    // A duel has only seats 0 and 1, so Mia has the one that Ada does not.
    const std::string mySeat = std::to_string(ada.MySeat() == 0 ? 1 : 0);
    game.Quit();
    EXPECT_EQ(game.Server().Count(RoomCommand::LeaveRoom), 1);

    // The game has quit and runs no more frames, so the test moves the network's time itself, for
    // up to 300 s.
    for (int i = 0; i < 300 && ada.Last(RoomCommand::MatchResult).is_null(); ++i) game.network.Advance(1);
    ASSERT_FALSE(ada.Last(RoomCommand::MatchResult).is_null()) << "Ada's match goes on";
    // Clips are keyed by seat as text. Mia's key under `botClip` shows that a bot spoke for her in
    // the last round.
    EXPECT_TRUE(OnlinePayload::GetDict(ada.Last(RoomCommand::RoundReveal), "botClip").contains(mySeat));
}

TEST_F(ConnectionLossTest, OnlyALongPauseResumesTheSeatOnANewConnection) {
    game.Open();
    // The limit lies at 10 s. Resumes add up over the whole test, so the short pause has to come
    // first: 0 after it, 1 after the long one.
    for (const float seconds : {9.5f, 10.5f}) {
        game.StartDuel(ada);
        game.WaitUntil([&] { return game.Received(RoomCommand::RoundPrepare, 2); }, "Round 2 did not come.");
        const std::size_t connections = game.network.Connections().size();
        game.Send(input::PauseChanged{true});
        game.RunFor(seconds);
        game.Send(input::PauseChanged{false});
        game.PlayToResult();
        EXPECT_EQ(Count(RoomCommand::Resume), seconds > 10 ? 1 : 0) << seconds;
        EXPECT_EQ(game.network.Connections().size(), connections + (seconds > 10 ? 1 : 0)) << seconds;

        game.Tap("PopupResult/Next");
        game.ExpectBackHome();
        ada.Leave();
    }
}

}  // namespace
}  // namespace gabblo
