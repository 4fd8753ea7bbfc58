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

    void Search() {
        game.Tap("OnlineVersus");
        ASSERT_TRUE(game.RunUntil(RoomClient::IsConnected));
        game.RunFor(0.5f);
    }

    void ExpectBackHome() {
        game.WaitUntilGone("VersusPopup");
        EXPECT_TRUE(game.RunUntil([&] { return game.CanTap("Challenge"); }));
        EXPECT_FALSE(RoomClient::HasSession() || OnlineMatchContext::HasMatch());
    }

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
    game.Step();
    EXPECT_EQ(popup.botSlot->nameText->text, "Ada");
    EXPECT_EQ(popup.botSlot->iconImage->sprite, CharacterAvatarDatabase::Shared()->GetAvatar("Panda"));
    EXPECT_EQ(topics.entries.at(topics.IndexOfTopic(OnlineMatchContext::TopicId())).displayName,
              popup.topicNameText->text);

    game.WaitForScene("OnlinePlay");
    game.RunFor(1);
    EXPECT_TRUE(RoomClient::IsConnected() && OnlineMatchContext::HasMatch());
    EXPECT_EQ(Server().Requests().size(), 1u);
    game.ExpectCleanLog();
}

TEST_F(QuickMatchTest, ARefusalEndsTheSearch) {
    game.network.roomsAnswer = false;
    Search();
    Server().Ack(0, {{"err", RoomError::AlreadyInQueue}});
    game.WaitForText("Already in queue");
    ExpectBackHome();
    EXPECT_EQ(Server().Count(RoomCommand::CancelFind), 1);
}

TEST_F(QuickMatchTest, AServerThatCannotBeReachedIsNamedAsTheReason) {
    game.network.connects = FakeNetwork::Connects::Fail;
    game.Tap("OnlineVersus");
    game.WaitForText("Cannot connect to server");
    ExpectBackHome();
}

TEST_F(QuickMatchTest, ALostConnectionLeadsHomeAtEveryStage) {
    const std::function<bool()> stages[] = {[] { return true; }, OnlineMatchContext::HasMatch,
                                            [] { return LoadingManager::Instance()->IsShowing(); }};
    for (const auto& reached : stages) {
        Search();
        ASSERT_TRUE(game.RunUntil(reached));
        Server().Cut();
        ExpectBackHome();
    }
}

TEST_F(QuickMatchTest, LeavingTheSceneLeavesTheQueue) {
    Search();
    game.Reload();
    EXPECT_EQ(Server().Count(RoomCommand::CancelFind), 1);
    ExpectBackHome();
}

TEST_F(QuickMatchTest, QuittingLeavesTheRoom) {
    Search();
    ASSERT_TRUE(game.RunUntil(OnlineMatchContext::HasMatch));
    game.Quit();
    EXPECT_EQ(Server().Count(RoomCommand::LeaveRoom), 1);
}

TEST_F(QuickMatchTest, AnAnnouncedMatchIsJoinedOnlyIfItWasWanted) {
    game.network.roomsAnswer = false;
    const auto announce = [&](const char* mode) {
        RoomClient::Request(RoomCommand::CreateRoom);
        ASSERT_TRUE(game.RunUntil(RoomClient::IsConnected));
        Server().Push(RoomCommand::MatchStart, {{"code", "123456"}, {"mode", mode}});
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
