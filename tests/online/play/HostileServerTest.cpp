/*
 * Plays the server's side of a room by hand and checks how the game copes with messages that break
 * the protocol or come out of turn. The fixture opens the game with the fake rooms silent and
 * connects a client, so that each push or answer of a match comes from the test itself. From there
 * a match is announced, refused, played or resumed, and the checks read what the screen shows,
 * what was logged and which requests the client sent. A connection has to stand before anything
 * can be pushed, so the looping tests make a new room and connect again at the end of each pass.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "online/OnlineHost.h"
#include "online/OnlineMatchContext.h"
#include "online/RoomClient.h"
#include "online/play/OnlineGameManager.h"
#include "protocol/Base64.h"
#include "voice/OpusVoice.h"
#include "voice/Resample.h"

namespace gabblo {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// The test plays a server that the game should not trust.
class HostileServerTest : public testing::Test {
protected:
    // The rooms have to fall silent before the request goes out, or the fake network would answer
    // it and run the room itself.
    HostileServerTest() {
        game.Open();
        game.network.roomsAnswer = false;
        RoomClient::Request(RoomCommand::CreateRoom);
        // A constructor cannot use gtest's fatal assertions, because they return from the
        // function; a failed connection is reported here and the test body still runs.
        EXPECT_TRUE(game.RunUntil(RoomClient::IsConnected));
    }

    // Only for a match that the game accepts: it waits for the play scene, which a refused match
    // never opens.
    void AnnounceMatch(Json data) {
        game.Server().Push(RoomCommand::MatchStart, std::move(data));
        game.WaitForScene("OnlinePlay");
        game.Speak();
    }

    // The count must be exactly one: zero would leave the seat taken on the server, and two would
    // mean that two paths home both sent the request.
    void ExpectBackHome() {
        game.ExpectBackHome();
        EXPECT_EQ(game.Server().Count(RoomCommand::LeaveRoom), 1);
    }

    // Through the home screen, with the rooms answering; then the test plays the server again.
    void ExpectANewRoomCanBeMade() {
        // Making and leaving a room by way of the screen shows that nothing of the failed match
        // still blocks the lobby. The connection made at the end belongs to the next pass of the
        // caller's loop, which pushes on it at once. The fatal assertion ends only this helper,
        // not the calling test.
        game.network.roomsAnswer = true;
        game.CreateRoom(2);
        game.Tap("PopupLobby/Leave");
        game.ExpectBackHome();
        game.network.roomsAnswer = false;
        RoomClient::Request(RoomCommand::CreateRoom);
        ASSERT_TRUE(game.RunUntil(RoomClient::IsConnected));
    }

    // A braced list of pairs that each begin with a string becomes a JSON object, so this gives
    // {"seat": 0, "profile": {"name": "Mia"}}.
    static Json Seat(Json seat, std::string name) { return {{"seat", std::move(seat)}, {"profile", {{"name", name}}}}; }

    OnlineHost game;
};

// Each pass spoils one message in one way and goes the full round: refusal, notice, home, new
// room. A pass that left state behind would therefore make the next one fail.
TEST_F(HostileServerTest, AMatchOutsideTheProtocolIsLeftWithItsMessageAndANewRoomCanBeMade) {
    // The array is spelled out because a bare braced list could be read as an object, depending on
    // what is in it.
    const Json duel = Json::array({Seat(0, "Mia"), Seat(1, "Ada")});
    const Json match{{"code", "ABC123"}, {"resumeToken", "token"}, {"mode", "custom"}, {"seats", duel}, {"mySeat", 0}};
    // Each entry replaces whole top-level fields of the match. With seats 0 and 1 in the base,
    // "mySeat" 7 names a seat that nobody has; three seats numbered 0, 1, 1 hold a duplicate; and
    // a "pvp" match is refused with four seats as well as with one.
    const Json changes[] = {
        {{"rounds", 1e9}},
        {{"rounds", -1}},
        {{"code", nullptr}},
        {{"mySeat", 7}},
        {{"mySeat", "zero"}},
        {{"seats", "many"}},
        {{"seats", Json::array({5, "x", nullptr})}},
        {{"seats", Json::array({Seat(0, "Mia"), Seat(1, "Ada"), Seat(1, "Bo")})}},
        {{"seats", Json::array({Seat(0, "Mia"), Seat(9, "Ada")})}},
        {{"seats", Json::array({Seat(0, "Mia"), Seat(1, "Ada"), Seat(2, "Bo"), Seat(3, "Cy"), Seat(4, "Di")})},
         {"mySeat", 4}},
        {{"mode", "pvp"}, {"seats", Json::array({Seat(0, "Mia"), Seat(1, "Ada"), Seat(2, "Bo"), Seat(3, "Cy")})}},
        {{"mode", "pvp"}, {"seats", Json::array({Seat(0, "Mia")})}},
    };
    for (const Json& change : changes) {
        SCOPED_TRACE(change.dump());
        // A fresh copy for each pass keeps one change from leaking into the next. A null, as for
        // "code", is stored as a null value and does not remove the field.
        Json data = match;
        data.update(change);
        game.Server().Push(RoomCommand::MatchStart, data);
        game.WaitForText("Error 1");
        game.RunFor(1);
        game.Snapshot("online-match-refused");
        // The refusal comes before any change of scene, so the notice stands over the menu and one
        // tap on OK is enough to be home.
        EXPECT_EQ(Scenes::ActiveName(), "Menu");
        EXPECT_EQ(game.Server().Count(RoomCommand::LeaveRoom), 1);
        game.Tap("PopupNotification/OK");
        game.ExpectBackHome();
        ExpectANewRoomCanBeMade();
    }
}

TEST_F(HostileServerTest, BrokenRoundPushesAreLoggedAndTheWayHomeStaysOpen) {
    AnnounceMatch({{"code", "ABC123"},
                   {"resumeToken", "token"},
                   {"mode", "custom"},
                   {"rounds", 2},
                   {"seats", Json::array({Seat(0, "Mia"), Seat(1, "Ada")})},
                   {"mySeat", 0}});
    // The inner closure copies the command and the round, because it is called after this call,
    // and with it the parameters, has ended.
    const auto sent = [&](RoomCommand command, int round) { return [=, this] { return game.Sent(command, round); }; };

    game.WaitUntil(sent(RoomCommand::RoundLoaded, 1), "Round 1 was not asked for.");
    // This sound exists, so round 1 can be recorded and a take sent before the broken pushes
    // begin.
    game.Server().Push(RoomCommand::RoundPrepare, {{"round", 1}, {"soundId", FakeNetwork::Content().sounds[0].id}});
    game.WaitUntil(sent(RoomCommand::SubmitClip, 1), "No take was sent.");
    // Every field has a wrong type or content: a score as text and one as a list, a clip as a
    // number and one that is not Base64, and text where an object of bot clips belongs. The round
    // must still end, which shows when round 2 is asked for.
    game.Server().Push(RoomCommand::RoundReveal, {{"round", 1},
                                                  {"scores", {{"0", "lots"}, {"1", Json::array({1})}}},
                                                  {"clips", {{"0", 17}, {"1", "@@ not base64 @@"}}},
                                                  {"botClip", "none"}});
    // 1e300 fits no integer type and -5 is below any real total; neither may stop the match from
    // going on.
    game.Server().Push(RoomCommand::RoundResult, {{"round", 1}, {"totals", {{"0", 1e300}, {"1", -5}}}});
    game.WaitUntil(sent(RoomCommand::RoundLoaded, 2), "Round 2 was not asked for.");
    EXPECT_THAT(game.log.Warnings(), testing::Contains(HasSubstr("Không giải mã được giọng ghế 1")));

    game.Server().Push(RoomCommand::RoundPrepare, {{"round", 2}, {"soundId", 42}});
    game.RunFor(2);
    // Exactly one error is expected in the whole test, so the broken reveal must have left
    // warnings at most, and the missing sample must not be reported again on later frames.
    EXPECT_THAT(game.log.Errors(), testing::ElementsAre(HasSubstr("Không có mẫu")));
    game.Tap("Home");
    game.Tap("PopupBackHome/Leave");
    ExpectBackHome();
}

TEST_F(HostileServerTest, AResumeAnswerOutsideTheMatchEndsItAsARefusalDoes) {
    const Json match{{"code", "ABC123"},
                     {"resumeToken", "token"},
                     {"mode", "custom"},
                     {"rounds", 3},
                     {"seats", Json::array({Seat(0, "Mia"), Seat(1, "Ada")})},
                     {"mySeat", 0}};
    // The second update comes last so that the change wins over the well-formed fields. For
    // example, {"round", 4} gives a snapshot of round 4 in a match of 3 rounds.
    const auto resumed = [&](Json changes) {
        Json snapshot = match;
        snapshot.update({{"round", 1}, {"phase", "loading"}, {"totals", {{"0", 0}, {"1", 0}}}});
        snapshot.update(changes);
        return Json{{"err", 0}, {"data", snapshot}};
    };
    // Apart from the last, each answer reports no error, so the game has to notice by the data
    // alone that it does not fit the match: no data at all, a round out of range, another seat,
    // another code, or wrong types throughout.
    const Json answers[] = {
        {{"err", 0}},
        resumed({{"round", 4}}),
        resumed({{"round", 0}}),
        resumed({{"mySeat", 1}}),
        resumed({{"code", "XYZ789"}}),
        resumed({{"rounds", -1}}),
        {{"err", 0},
         {"data",
          {{"code", 7}, {"mySeat", "x"}, {"seats", {{"0", "Mia"}}}, {"round", "two"}, {"phase", 5}, {"totals", 1}}}},
        {{"err", RoomError::Disconnected}},
    };
    for (const Json& answer : answers) {
        SCOPED_TRACE(answer.dump());
        AnnounceMatch(match);
        game.WaitUntil([&] { return game.Sent(RoomCommand::RoundLoaded, 1); }, "Round 1 was not asked for.");
        game.Server().Cut();
        game.WaitUntil([&] { return game.Server().Count(RoomCommand::Resume) == 1; }, "No resume was asked for.");
        // The request is built from what the match start gave: its code, the player's own seat and
        // the resume token.
        EXPECT_EQ(game.Server().Requests().back().data, Json({{"code", "ABC123"}, {"seat", 0}, {"token", "token"}}));

        game.Server().Ack(0, answer);
        game.WaitForText("Connection lost");
        game.Snapshot("online-resume-refused");
        game.ExpectBackHome();
        EXPECT_EQ(game.Server().Count(RoomCommand::Resume), 1) << "a refusal is not tried again";
        ExpectANewRoomCanBeMade();
    }
}

// The whole round and the match result are pushed at once, before the game has even recorded its
// take. The seats are listed as 2, 0, 1, yet the turns must run 0, 1, 2.
TEST_F(HostileServerTest, PushesThatComeEarlyWaitForTheirTurnAndSeatsPlayInOrder) {
    AnnounceMatch({{"code", "ABC123"},
                   {"resumeToken", "token"},
                   {"mode", "custom"},
                   {"rounds", 1},
                   {"seats", Json::array({Seat(2, "Cy"), Seat(0, "Bo"), Seat(1, "Mia")})},
                   {"mySeat", 1}});
    const RoomContent::Sound& sound = FakeNetwork::Content().sounds[0];
    // A real encoded voice, so that the seats' clips can be decoded and played.
    const std::string voice = Base64::Encode(OpusVoice::Encode(MixToMono(sound.clip), sound.clip.frequency));
    game.WaitUntil([&] { return game.Sent(RoomCommand::RoundLoaded, 1); }, "Round 1 was not asked for.");
    game.Server().Push(RoomCommand::RoundPrepare, {{"round", 1}, {"soundId", "no such sound"}});
    game.Server().Push(RoomCommand::RoundPrepare, {{"round", 1}, {"soundId", sound.id}});
    game.Server().Push(RoomCommand::RoundReveal, {{"round", 1},
                                                  {"scores", {{"0", 40}, {"1", 90}, {"2", 70}}},
                                                  {"botClip", {{"2", 0}}},
                                                  {"clips", {{"0", voice}, {"1", voice}}}});
    // Seat 1, the player's own, is left out of both ranks and totals.
    game.Server().Push(RoomCommand::MatchResult, {{"ranks", {{"0", 2}, {"2", 1}}}, {"totals", {{"0", 4}, {"2", 7}}}});

    // Each turn ends on its seat's score.
    std::vector<std::string> scores;
    game.WaitUntil(
        [&] {
            // A score stays on screen for many steps, so it is noted only when first seen; the
            // list then holds the order of the turns.
            for (const char* score : {"40/100", "90/100", "70/100"}) {
                if (game.Shows(score) && std::ranges::find(scores, score) == scores.end()) scores.push_back(score);
            }
            EXPECT_FALSE(game.Shows("Waiting For Other Players")) << "the reveal had come";
            return scores.size() == 3;
        },
        "Not every seat took its turn.");
    EXPECT_THAT(scores, testing::ElementsAre("40/100", "90/100", "70/100"));
    EXPECT_TRUE(game.log.Has("ghế 0 phát giọng"));
    // All turns are over by now, and the match result arrived long ago. Only the missing round
    // result may hold the popup back.
    game.RunFor(10);
    EXPECT_FALSE(game.Find("PopupResult")) << "the match result waits for the round's";

    game.Server().Push(RoomCommand::RoundResult, {{"round", 1}, {"totals", {{"0", 4}, {"1", 9}, {"2", 7}}}});
    game.PlayToResult();
    // Mia's total reads 0, not the 9 of the round result, because the ranking follows the match
    // result, which lacks her seat. Cy and Bo follow by their ranks, 1 and 2.
    EXPECT_EQ(game.Ranking(), (OnlineHost::RankedRows{{"Mia", 0}, {"Cy", 7}, {"Bo", 4}})) << "no rank comes first";
    EXPECT_TRUE(game.Shows("YOU LOSE"));
    EXPECT_THAT(game.log.Errors(), IsEmpty()) << "the second preparation replaced the first";
}

}  // namespace
}  // namespace gabblo
