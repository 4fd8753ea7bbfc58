#include <gmock/gmock.h>

#include "online/OnlineHost.h"
#include "online/RoomClient.h"

namespace gabblo {
namespace {

class ConnectionLossTest : public testing::Test {
protected:
    int Count(RoomCommand command) const {
        int count = 0;
        for (const FakeConnection* connection : game.network.Connections()) count += connection->Count(command);
        return count;
    }

    // The server cannot be reached from then on.
    void CutInRound(int round) {
        game.WaitUntil([&] { return game.Received(RoomCommand::RoundPrepare, round); }, "The round did not come.");
        game.network.serverUp = false;
        game.Server().Cut();
        game.WaitForText("Reconnecting...");
    }

    OnlineHost game;
    RoomPlayer ada{game.network, {.name = "Ada"}};
};

TEST_F(ConnectionLossTest, OnceTheMatchResultHasComeADropEndsTheMatch) {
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
        game.ExpectBackHome();
        EXPECT_EQ(Count(RoomCommand::Resume), 0);
        ada.Leave();
    }
}

TEST_F(ConnectionLossTest, AServerThatStaysAwayEndsTheResumeWhenItsWindowCloses) {
    game.Open();
    game.StartDuel(ada);
    CutInRound(2);
    const std::size_t connections = game.network.Connections().size();
    game.RunFor(27);
    EXPECT_TRUE(game.Shows("Reconnecting..."));
    EXPECT_GE(game.network.Connections().size(), connections + 10) << "it tries again every 2 s";

    game.WaitForText("Connection lost");
    game.network.serverUp = true;  // or the menu would say that the game is offline
    game.ExpectBackHome();
    EXPECT_THAT(game.log.Errors(), testing::IsEmpty());
}

TEST_F(ConnectionLossTest, AResumeThatTheServerRefusesEndsTheMatchAtOnce) {
    game.network.rules.resumeWindow = 3;
    game.Open();
    game.StartDuel(ada);
    CutInRound(2);
    ada.Cut();
    game.RunFor(6);
    ASSERT_TRUE(game.Shows("Reconnecting..."));

    game.network.serverUp = true;
    game.WaitUntil([&] { return game.Shows("Connection lost"); }, "The refusal was not taken.", 3);
    game.ExpectBackHome();
}

TEST_F(ConnectionLossTest, LeavingWhileReconnectingStopsTryingAndGoesHome) {
    game.Open();
    game.StartDuel(ada);
    CutInRound(1);
    game.Tap("Home");
    game.Tap("PopupBackHome/Leave");
    const std::size_t connections = game.network.Connections().size();
    game.network.serverUp = true;
    game.ExpectBackHome();
    game.RunFor(10);
    EXPECT_EQ(game.network.Connections().size(), connections);
    EXPECT_FALSE(game.Shows("Reconnecting..."));
}

TEST_F(ConnectionLossTest, OnlyALongPauseResumesTheSeatOnANewConnection) {
    game.Open();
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
