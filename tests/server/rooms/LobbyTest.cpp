/*
 * Simulated players act on the rooms of one server through a fake network whose clock the tests
 * advance themselves, so waits of many minutes cost no real time. A test makes its players,
 * gathers them in one room with the first as host, sends commands, and compares the answers and
 * the pushes that the players received. Calls such as Join, Leave and Cut give no result
 * themselves, so a test lets the network settle or asks for the result before it looks.
 */
#include "protocol/OnlinePayload.h"
#include "server/rooms/RoomTest.h"

namespace gabblo {
namespace {

using enum RoomCommand;
using enum RoomError;
using LobbyTest = RoomTest;

TEST_F(LobbyTest, PlayersJoinByCodeAndSeeEachOther) {
    // The blanks and the line break around this name are trimmed and the 100 letters of the next
    // are cut short, rather than either join being refused.
    RoomPlayer& host = NewPlayer({.name = " Ada\n "});
    RoomPlayer& guest = NewPlayer({.name = std::string(100, 'b'), .characterId = "Cat", .appVersion = "1.7"});
    Gather({.maxSlots = 2, .rounds = 5});

    EXPECT_THAT(host.Code(), testing::MatchesRegex("[A-Z2-9]{6}"));
    Json expected = Json::parse(R"({"state": "waiting", "mySeat": 1, "hostSeat": 0,
        "config": {"maxSlots": 2, "rounds": 5, "packId": "random", "fillPlayers": true},
        "seats": [{"seat": 0, "ready": false, "connected": true,
                   "profile": {"name": "Ada", "characterId": "Char_1", "coins": 0}},
                  {"seat": 1, "ready": true, "connected": true,
                   "profile": {"name": "bbbbbbbbbbbbbbbbbbbb", "characterId": "Cat", "coins": 0}}]})");
    // The code differs from room to room, so it is taken from the host. Between the two players'
    // states nothing but `mySeat` may differ.
    expected["code"] = host.Code();
    EXPECT_EQ(guest.Last(RoomState), expected);
    expected["mySeat"] = 0;
    EXPECT_EQ(host.Last(RoomState), expected);
}

TEST_F(LobbyTest, EachBadRequestGetsItsErrorAndChangesNothing) {
    RoomPlayer& host = NewPlayer();
    RoomPlayer& guest = NewPlayer();
    NewPlayer();
    Gather();
    // A guest who is not ready is what makes the host's StartMatch below fail with NotAllReady.
    guest.SetReady(false);
    RoomPlayer& stranger = NewPlayer();
    Settle();
    // Counted after Settle, so that pushes still on their way from the gathering are not taken for
    // effects of the bad requests.
    const std::size_t announcements = host.Pushes(RoomState).size();
    const Json profile = OnlinePayload::BuildProfile("Eve", "", "1.0.0");

    // The rows hold references, so they act on the players themselves, and they run in order
    // against one room: a row that changed anything would upset those after it. Some are wrong
    // just for the moment: `maxSlots` 2 is a valid size elsewhere, but three players are seated
    // here.
    const std::tuple<RoomPlayer&, RoomCommand, Json, RoomError> cases[] = {
        {stranger, None, nullptr, BadRequest},
        {stranger, RoomState, nullptr, BadRequest},
        {stranger, CreateRoom, {{"profile", 5}}, BadRequest},
        {stranger, FindMatch, {{"profile", {{"name", std::string(257, 'x')}}}}, BadRequest},
        {stranger, CreateRoom, {{"profile", profile}, {"config", {{"maxSlots", 5}}}}, InvalidConfig},
        {stranger, JoinRoom, {{"profile", profile}, {"code", "AB1"}}, NotFound},
        {stranger, JoinRoom, {{"profile", {{"appVersion", "2.0"}}}, {"code", host.Code()}}, VersionMismatch},
        {stranger, Resume, {{"code", host.Code()}, {"seat", 0}}, NotFound},
        {stranger, RoomCommand::StartMatch, nullptr, NotInRoom},
        {stranger, LeaveRoom, nullptr, NotInRoom},
        {stranger, SubmitClip, nullptr, NotInRoom},
        {guest, RoomCommand::StartMatch, nullptr, NotHost},
        {guest, SetConfig, {{"rounds", 5}}, NotHost},
        {guest, SetReady, {{"ready", 1}}, BadRequest},
        {guest, JoinRoom, {{"profile", profile}, {"code", host.Code()}}, BadRequest},
        {guest, RoundLoaded, {{"round", 1}}, BadRequest},
        {host, RoomCommand::StartMatch, nullptr, NotAllReady},
        {host, SetConfig, nullptr, BadRequest},
        {host, SetConfig, {{"rounds", 4}}, InvalidConfig},
        {host, SetConfig, {{"maxSlots", 2}}, InvalidConfig},
        {host, SetConfig, {{"packId", "../x"}}, InvalidConfig},
        {host, SetConfig, {{"fillPlayers", "yes"}}, InvalidConfig},
        {host, SetConfig, {{"cheats", true}}, InvalidConfig},
    };
    for (const auto& [player, command, data, error] : cases) {
        EXPECT_EQ(Ask(player, command, data), error) << ToString(command) << data;
    }
    EXPECT_EQ(host.Pushes(RoomState).size(), announcements);

    // Three seats for three players is the smallest size that still fits, and it leaves none for
    // the stranger.
    EXPECT_EQ(Ask(host, SetConfig, {{"maxSlots", 3}}), Ok);
    stranger.Join(host.Code());
    EXPECT_EQ(ResultOf(stranger), RoomFull);
}

TEST_F(LobbyTest, EachChangeIsAlsoPushedAloneBeforeTheRoomState) {
    RoomPlayer& host = NewPlayer();
    RoomPlayer& guest = NewPlayer();
    RoomPlayer& watcher = NewPlayer();
    Gather({.maxSlots = 4, .fillPlayers = false});
    const std::size_t before = watcher.PushedCommands().size();

    EXPECT_EQ(Ask(guest, SetReady, {{"ready", false}}), Ok);
    EXPECT_EQ(Ask(host, SetConfig, {{"rounds", 5}}), Ok);
    host.Leave();
    Settle();
    // The host's leaving makes two changes, the seat and the new host, yet one RoomState follows
    // them both.
    const std::vector<RoomCommand> expected = {ReadyChanged, RoomState,   ConfigChanged, RoomState,
                                               PlayerLeft,   HostChanged, RoomState};
    const std::vector<RoomCommand> pushed = watcher.PushedCommands();
    EXPECT_EQ(std::vector(pushed.begin() + static_cast<std::ptrdiff_t>(before), pushed.end()), expected);

    // The watcher came last, so the newest PlayerJoined is about its own seat, 2, which its first
    // RoomState already shows.
    EXPECT_EQ(watcher.Last(PlayerJoined), watcher.Pushes(RoomState)[0]["seats"][2]);
    EXPECT_EQ(watcher.Last(ReadyChanged), Json({{"seat", 1}, {"ready", false}}));
    EXPECT_EQ(watcher.Last(ConfigChanged)["config"]["rounds"], 5);
    EXPECT_EQ(watcher.Last(PlayerLeft), Json({{"seat", 0}}));
    EXPECT_EQ(watcher.Last(HostChanged), Json({{"hostSeat", 1}}));
    EXPECT_EQ(watcher.Last(RoomState)["hostSeat"], 1);
}

TEST_F(LobbyTest, BotsTakingSeatsArePushedAsPlayersJoining) {
    RoomPlayer& host = NewPlayer();
    Gather({.maxSlots = 3});
    host.Start();
    Await(host, MatchStart);
    const std::vector<Json> joined = host.Pushes(PlayerJoined);
    ASSERT_EQ(joined.size(), 2u);
    EXPECT_EQ(joined[1]["seat"], 2);
    EXPECT_EQ(joined[1]["profile"], host.Pushes(RoomState).back()["seats"][2]["profile"]);
}

TEST_F(LobbyTest, HostIsHandedOverAndSeatsFitASmallerRoom) {
    for (int i = 0; i < 4; ++i) NewPlayer();
    Gather();
    players[0].Cut();
    players[1].Leave();
    Settle();
    // Seats 0 and 1 are empty now, one by a cut connection and one by leaving, and the host is the
    // next player still there. The seats keep their numbers until the room shrinks.
    EXPECT_EQ(players[3].Last(RoomState)["hostSeat"], 2);

    EXPECT_EQ(Ask(players[2], SetConfig, {{"maxSlots", 2}}), Ok);
    // Shrinking to two moves seats 2 and 3 down to 0 and 1, and the host's role moves along with
    // its player.
    EXPECT_EQ(players[3].MySeat(), 1);
    EXPECT_EQ(players[3].Last(RoomState)["hostSeat"], 0);

    players[3].Leave();
    Settle();
    EXPECT_EQ(Ask(players[2], RoomCommand::StartMatch), NotAllReady);
    EXPECT_EQ(Ask(players[2], LeaveRoom), Ok);
    EXPECT_EQ(network.Rooms().RoomCount(), 0);
}

TEST_F(LobbyTest, BotsFillTheRoomOneByOneEvenIfTheHostLeaves) {
    RoomPlayer& host = NewPlayer();
    RoomPlayer& guest = NewPlayer();
    Gather({});
    host.Start();
    network.Advance(1);
    EXPECT_EQ(guest.Last(RoomState)["state"], "filling");
    // After one second a single bot has joined the two players. The fourth seat is still free, but
    // the latecomer is refused all the same, as filling counts as playing.
    EXPECT_EQ(guest.Last(RoomState)["seats"].size(), 3u);

    RoomPlayer& latecomer = NewPlayer();
    latecomer.Join(host.Code());
    EXPECT_EQ(ResultOf(latecomer), RoomPlaying);
    host.Leave();

    Await(guest, MatchStart);
    std::set<std::string> namesAndCharacters;
    // The seats are copied into a temporary that lives as long as the loop, whatever becomes of
    // the object they were read from.
    for (const Json& seat : Json(guest.Last(MatchStart)["seats"])) {
        namesAndCharacters.insert("name " + seat["profile"]["name"].get<std::string>());
        namesAndCharacters.insert(seat["profile"]["characterId"].get<std::string>());
    }
    // Four seats give a name and a character each, so 8 means that no two share either. The prefix
    // keeps a name from being counted as a character.
    EXPECT_EQ(namesAndCharacters.size(), 8u);
    EXPECT_TRUE(host.Pushes(MatchStart).empty());
    latecomer.Join(host.Code());
    EXPECT_EQ(ResultOf(latecomer), RoomPlaying);
}

TEST_F(LobbyTest, IdleRoomTimesOut) {
    RoomPlayer& host = NewPlayer();
    Gather();
    network.Advance(500);
    Ask(host, SetConfig, {{"rounds", 5}});
    // The change at 500 s started the wait anew: the room closes about 600 s after it, not 100 s.
    EXPECT_NEAR(Await(host, RoomClosed), 600, 7);
    EXPECT_EQ(host.Last(RoomClosed)["reason"], 3);
    EXPECT_EQ(Ask(host, RoomCommand::StartMatch), NotInRoom);
}

TEST_F(LobbyTest, QuickMatchPairsSearchersOrFindsABot) {
    RoomPlayer& quitter = NewPlayer();
    quitter.FindMatch();
    quitter.FindMatch();
    EXPECT_EQ(ResultOf(quitter), AlreadyInQueue);
    Ask(quitter, CancelFind);
    NewPlayer().FindMatch();
    Settle();
    // Neither the searcher who cancelled nor this one, cut while searching, may be paired with
    // `first` below.
    players.back().Cut();

    RoomPlayer& first = NewPlayer({.name = "First"});
    RoomPlayer& second = NewPlayer({.name = "Second"});
    RoomPlayer& lone = NewPlayer();
    for (RoomPlayer* player : {&first, &second, &lone}) player->FindMatch();
    EXPECT_LT(Await(first, MatchStart), 1);
    EXPECT_EQ(first.Last(MatchStart)["mode"], "pvp");
    EXPECT_EQ(first.Last(MatchStart)["seats"][1]["profile"]["name"], "Second");

    EXPECT_NEAR(Await(lone, MatchStart), 8, 0.2);
    Await(lone, RoundReveal);
    // The bot sits in seat 1, opposite the lone player.
    EXPECT_TRUE(lone.Last(RoundReveal)["botClip"].contains("1"));
    EXPECT_TRUE(quitter.Pushes(MatchStart).empty());

    std::set<Json> topicSounds;
    for (const RoomContent::Topic& topic : FakeNetwork::Content().topics) {
        if (topic.id != first.Last(MatchStart)["topicId"].get<std::string>()) continue;
        for (const int sound : topic.sounds) topicSounds.insert(FakeNetwork::Content().sounds[sound].id);
    }
    Await(first, MatchResult);
    ASSERT_EQ(first.Pushes(RoundPrepare).size(), 3u);
    // `erase` gives 1 just when the sound belongs to the match's topic and no earlier round has
    // used it, so three rounds need three different sounds.
    for (const Json& prepare : first.Pushes(RoundPrepare)) EXPECT_EQ(topicSounds.erase(prepare["soundId"]), 1u);
}

TEST_F(LobbyTest, SearchersMeetOnlyThoseOfTheirOwnRelease) {
    RoomPlayer& elder = NewPlayer({.name = "Elder", .appVersion = "2.0.0"});
    RoomPlayer& first = NewPlayer({.name = "First"});
    RoomPlayer& second = NewPlayer({.name = "Second"});
    RoomPlayer& late = NewPlayer({.name = "Late", .appVersion = "2.1.0"});
    for (RoomPlayer* player : {&elder, &first, &second, &late}) {
        player->FindMatch();
        // Settling after each search fixes the order of the queue, and with it who gets seat 0.
        Settle();
    }
    EXPECT_LT(Await(second, MatchStart), 1);
    EXPECT_EQ(second.Last(MatchStart)["seats"][0]["profile"]["name"], "First");
    EXPECT_LT(Await(late, MatchStart), 1);
    // 2.0.0 and 2.1.0 are paired, so a differing minor number does not keep searchers apart. The
    // elder was passed over while the other two met.
    EXPECT_EQ(late.Last(MatchStart)["seats"][0]["profile"]["name"], "Elder");
}

TEST_F(LobbyTest, RoomsAndRequestRatesAreBounded) {
    network.rules.maxRooms = 1;
    RoomPlayer& host = NewPlayer();
    Gather();
    RoomPlayer& other = NewPlayer();
    other.Create();
    EXPECT_EQ(ResultOf(other), ServerBusy);
    // A search is refused as well as a new room, since the one room allowed is taken.
    other.FindMatch();
    EXPECT_EQ(ResultOf(other), ServerBusy);

    // Codes have no 1 in them, so this guess can't hit a room by chance.
    for (int i = 0; i < 50; ++i) other.Join("GUESS1");
    EXPECT_EQ(ResultOf(other), RateLimited);
    // The limit that the other player ran into does not touch the host's requests.
    EXPECT_EQ(Ask(host, SetConfig, {{"rounds", 5}}), Ok);
    network.Advance(6);  // a guess comes back every 6 s, a request every 0.2 s
    other.Join(host.Code());
    EXPECT_EQ(ResultOf(other), Ok);
}

}  // namespace
}  // namespace gabblo
