/*
 * Takes the real popups from the home screen to the lobby, as host and as guest, and compares what
 * is shown with the state of RoomClient. The player at the screen is Mia, named by OnlineHost, and
 * `ada` is a second player on the same fake network. The fixture opens the game, so each test
 * starts on the home screen. Where roomsAnswer is false, the server stays silent and the test
 * writes the answers itself.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "online/OnlineHost.h"
#include "online/OnlineMatchContext.h"
#include "online/RoomClient.h"
#include "online/lobby/OnlineConfigView.h"
#include "protocol/OnlinePayload.h"

namespace gabblo {
namespace {

using namespace OnlinePayload;

class LobbyTest : public testing::Test {
protected:
    LobbyTest() { game.Open(); }

    // Ends with the tap on Enter and does not wait for an outcome, so it also serves joins that
    // are refused.
    void JoinByCode(const std::string& typed) {
        game.Tap("CustomRoom");
        game.Tap("PopupCustomRoom/Join");
        game.Tap("PopupJoinCode/Code");
        game.Type(typed);
        game.Tap("PopupJoinCode/Enter");
    }

    bool CanStart() const { return game.CanPress("PopupLobby/Start"); }

    OnlineHost game;
    RoomPlayer ada{game.network, {.name = "Ada", .characterId = "Panda"}};
};

TEST_F(LobbyTest, AGuestJoinsByATypedCodeGetsReadyAndPlaysFromItsOwnSeat) {
    ada.Create({.maxSlots = 2});
    // The code exists only once the server has answered Ada's request.
    ASSERT_TRUE(game.RunUntil([&] { return !ada.Code().empty(); }));
    std::string typed = ada.Code();
    // Typed in lower case, to show that the case of the letters does not matter. tolower needs the
    // unsigned char, as negative values are undefined for it.
    std::ranges::transform(typed, typed.begin(), [](unsigned char c) { return std::tolower(c); });

    JoinByCode(typed);
    game.WaitFor("PopupLobby/Seat1/Player");
    game.RunFor(1);
    EXPECT_EQ(RoomClient::MySeat(), 1);
    EXPECT_TRUE(game.Shows("Host") && game.Shows("Not ready") && game.Shows("🔒 Set by the host"));
    // A guest has no Start button at all, not merely a disabled one.
    EXPECT_FALSE(game.Find("PopupLobby/Start"));
    game.Tap("PopupLobby/Ready");
    game.WaitForText("NOT YET");
    game.Snapshot("online-lobby-guest");

    ada.Start();
    game.WaitForScene("OnlinePlay");
    game.PlayToResult();
    // Compares two separate routes to the same ranking: what Mia's screen shows and what the
    // server told Ada.
    EXPECT_EQ(game.Ranking(), OnlineHost::RankingOf(ada));
    // Mia sits in seat 1, so a clip under that key in each reveal means that her takes reached the
    // other player.
    for (const Json& reveal : ada.Pushes(RoomCommand::RoundReveal)) {
        EXPECT_FALSE(GetString(GetDict(reveal, "clips"), "1").empty());
    }
    EXPECT_THAT(game.log.Warnings(), testing::IsEmpty());
}

TEST_F(LobbyTest, AnInvitationThatIsCopiedCanBePastedToJoin) {
    ada.Create({.maxSlots = 2});
    ASSERT_TRUE(game.RunUntil([&] { return !ada.Code().empty(); }));
    // The code stands in the middle of a sentence, and pasting has to pick it out.
    game.platform.clipboard = "Gabblo room code: " + ada.Code() + " - come and play!";
    game.Tap("CustomRoom");
    game.Tap("PopupCustomRoom/Join");
    game.Tap("PopupJoinCode/Paste");
    game.Tap("PopupJoinCode/Enter");
    game.WaitFor("PopupLobby/Seat1/Player");

    // Emptied first, so that the text found afterwards can only come from the Copy button.
    game.platform.clipboard.clear();
    game.Tap("PopupLobby/Copy");
    EXPECT_EQ(game.platform.clipboard, "Gabblo room code: " + ada.Code());
    game.WaitForText("Copied");
}

TEST_F(LobbyTest, EscapeClosesAnOpenListBeforeTheRoomSettingsAroundIt) {
    game.Tap("CustomRoom");
    game.Tap("PopupCustomRoom/Create");
    game.Tap("PopupRoomSettings/Players/2");
    game.Tap("PopupRoomSettings/Sounds/Pack");
    ASSERT_TRUE(game.Find("PopupRoomSettings/PackList"));

    game.Press(Key::Escape);
    game.RunFor(1);
    EXPECT_FALSE(game.Find("PackList"));
    ASSERT_TRUE(game.Find("PopupRoomSettings"));
    // The choice made before the list was opened has to survive the Escape that closed the list.
    EXPECT_EQ(game.Find("PopupRoomSettings")->GetInChildren<OnlineConfigView>()->ToConfig()["maxSlots"], 2);

    game.Press(Key::Escape);
    EXPECT_TRUE(game.RunUntil([&] { return !game.Find("PopupRoomSettings"); }));
}

TEST_F(LobbyTest, ARefusedJoinIsNamedAndTheFormStaysUsable) {
    RoomPlayer bo(game.network, {.name = "Bo"});
    ada.Create({.maxSlots = 2});
    ASSERT_TRUE(game.RunUntil([&] { return !ada.Code().empty(); }));
    // With Ada and Bo the room of two is full, which the second attempt below runs into.
    bo.Join(ada.Code());
    game.RunFor(1);

    JoinByCode("ZZZZZZ");
    game.WaitForText("Room not found");
    game.RunFor(1);
    game.Snapshot("online-join-refused");
    EXPECT_FALSE(RoomClient::HasSession());
    game.Tap("PopupNotification/OK");
    game.Tap("PopupJoinCode/Code");
    // Six presses, one for each letter of "ZZZZZZ": the form keeps the refused code and can be
    // edited.
    for (int i = 0; i < 6; ++i) game.Press(Key::Backspace);
    game.Type(ada.Code());
    game.Tap("PopupJoinCode/Enter");
    game.WaitForText("Room is full");
    EXPECT_FALSE(RoomClient::HasSession());
}

TEST_F(LobbyTest, AnAcceptedRoomWithoutACodeIsLeftAndTheNextCreateWorks) {
    game.network.roomsAnswer = false;
    game.Tap("CustomRoom");
    game.Tap("PopupCustomRoom/Create");
    game.Tap("PopupRoomSettings/Create");
    ASSERT_TRUE(game.RunUntil([&] { return RoomClient::IsConnected() && !game.Server().Requests().empty(); }));
    FakeConnection& server = game.Server();
    // The answer reports success, but its code is a number, so the client cannot use it.
    server.Ack(0, {{"err", "0"}, {"data", {{"code", 12345}}}});
    game.WaitForText("Error 1");
    game.RunFor(1);
    game.Snapshot("online-create-unusable");
    // For the server the player is in the room, so the client has to leave it, and only once.
    EXPECT_EQ(server.Count(RoomCommand::LeaveRoom), 1);
    EXPECT_FALSE(RoomClient::HasSession());

    game.Tap("PopupNotification/OK");
    game.network.roomsAnswer = true;
    game.Tap("PopupRoomSettings/Create");
    game.WaitFor("PopupLobby/Seat0/Player");
}

TEST_F(LobbyTest, UntilItsOwnStateComesTheLobbyShowsWhatTheAnswerSaid) {
    // One character per seat, P for taken and - for empty: "P-P-" means players in seats 0 and 2.
    const auto seatsShown = [&] {
        std::string shown;
        for (int i = 0; i < maxRoomSeats; ++i)
            shown += game.Find(fmt::format("PopupLobby/Seat{}/Player", i)) ? "P" : "-";
        return shown;
    };
    game.network.roomsAnswer = false;
    for (const bool hosts : {true, false}) {
        SCOPED_TRACE(hosts ? "host" : "guest");
        if (hosts) {
            game.Tap("CustomRoom");
            game.Tap("PopupCustomRoom/Create");
            game.Tap("PopupRoomSettings/Players/3");
            game.Tap("PopupRoomSettings/Create");
        } else {
            JoinByCode("ABC123");
        }
        // Ack(0) below needs a request that has reached the server, so being connected is not
        // enough.
        ASSERT_TRUE(game.RunUntil([&] { return RoomClient::IsConnected() && !game.Server().Requests().empty(); }));
        FakeConnection& server = game.Server();
        const int seat = hosts ? 0 : 2;
        // The state of the room that the server had in mind before, which the game drops.
        server.Push(RoomCommand::RoomState, {{"code", "OTHER1"},
                                             {"hostSeat", 3},
                                             {"mySeat", 1},
                                             {"seats", Json::array({{{"seat", 3}, {"profile", {{"name", "Zed"}}}}})}});
        // This answer gives only a code and a seat. The lobby has to fill in the player's own name
        // and tell host from guest by itself.
        server.Ack(0, {{"err", 0}, {"data", {{"code", "ABC123"}, {"seat", seat}}}});
        game.WaitFor(fmt::format("PopupLobby/Seat{}/Player/You", seat));
        game.RunFor(1);
        game.Snapshot(hosts ? "online-lobby-before-its-state-host" : "online-lobby-before-its-state-guest");
        EXPECT_TRUE(game.Shows("Code : ABC123"));
        EXPECT_TRUE(game.Shows("Mia") && !game.Shows("Zed"));
        EXPECT_EQ(seatsShown(), hosts ? "P---" : "--P-") << "the others' seats are empty";
        EXPECT_EQ(game.Shows("Host"), hosts);
        EXPECT_EQ(game.Shows("Not ready"), !hosts);
        EXPECT_EQ(game.Shows("🔒 Set by the host"), !hosts);
        EXPECT_EQ(game.CanTap("PopupLobby/Start"), hosts);
        EXPECT_EQ(game.CanTap("PopupLobby/Ready"), !hosts);

        // Now the full state arrives, and Bo appears: in seat 1 when Mia hosts, in seat 0 when she
        // is the guest.
        server.Push(
            RoomCommand::RoomState,
            {{"code", "ABC123"},
             {"hostSeat", 0},
             {"mySeat", seat},
             {"config", {{"maxSlots", 3}}},
             {"seats", Json::array({{{"seat", 0}, {"profile", {{"name", hosts ? "Mia" : "Bo"}}}},
                                    {{"seat", hosts ? 1 : 2}, {"profile", {{"name", hosts ? "Bo" : "Mia"}}}}})}});
        game.WaitForText("Bo");
        EXPECT_EQ(seatsShown(), hosts ? "PP--" : "P-P-");
        // Returns to the home screen, where the second turn of the loop begins.
        game.Tap("PopupLobby/Leave");
        game.ExpectBackHome();
    }
}

TEST_F(LobbyTest, StartWaitsForEveryGuestButTheHostAndForCompanyOrFilling) {
    game.CreateRoom(3);
    game.Tap("PopupLobby/Fill seats/No");
    game.RunFor(1);
    EXPECT_FALSE(CanStart()) << "alone, with filling off";
    // With filling on, the host may start alone.
    game.Tap("PopupLobby/Fill seats/Yes");
    EXPECT_TRUE(game.RunUntil([&] { return CanStart(); }));

    ada.Join(RoomClient::RoomCode().value());
    game.WaitForText("Ada");
    game.RunFor(1);
    // Filling does not make up for a guest who is present but not ready.
    EXPECT_FALSE(CanStart()) << "Ada is not ready";
    ada.SetReady();
    EXPECT_TRUE(game.RunUntil([&] { return CanStart(); }));
    // Readiness can be taken back, and Start has to follow.
    ada.SetReady(false);
    EXPECT_TRUE(game.RunUntil([&] { return !CanStart(); }));
}

TEST_F(LobbyTest, AnIdleRoomClosesWithItsReasonAndTheConnectionEnds) {
    // Set before the room is made, and short enough for the wait below.
    game.network.rules.idleRoom = 20;
    game.CreateRoom(2);
    game.WaitForText("Room timed out");
    // The lobby stays open for a moment so that the reason can be read, then closes within 3 s.
    EXPECT_TRUE(game.Find("PopupLobby"));
    game.WaitUntil([&] { return !game.Find("PopupLobby"); }, "The lobby stayed.", 3);
    EXPECT_FALSE(RoomClient::HasSession() || RoomClient::InRoom());
    EXPECT_TRUE(game.RunUntil([&] { return game.CanTap("CustomRoom"); }));
}

TEST_F(LobbyTest, AServerThatNeverAnswersIsNamedOnceTheConnectionGivesUp) {
    // The attempt to connect neither succeeds nor fails, so the client's own time limit has to end
    // it.
    game.network.connects = FakeNetwork::Connects::Hang;
    game.Tap("CustomRoom");
    game.Tap("PopupCustomRoom/Create");
    game.Tap("PopupRoomSettings/Create");
    game.WaitForText("Creating Room...");
    EXPECT_FALSE(game.CanTap("PopupRoomSettings/Close")) << "the notice holds the form until the answer";

    game.WaitForText("Cannot connect to server");
    EXPECT_FALSE(RoomClient::HasSession());
    game.Tap("PopupNotification/OK");
    game.network.connects = FakeNetwork::Connects::Succeed;
    // The form is still open after the failure, and the same button works again.
    game.Tap("PopupRoomSettings/Create");
    game.WaitFor("PopupLobby/Seat0/Player");
}

}  // namespace
}  // namespace gabblo
