/*
 * Plays whole matches between scripted clients and bots on a fake network and checks what each
 * client is pushed and answered. A test makes its players first, since StartMatch seats them in
 * the order they were made: the first is seat 0 and owns the room. Simulated time then moves on
 * through Advance, which Await, Ask and ResultOf call too, so every bound here is in simulated
 * seconds. Await counts all pushes a player has had, so waiting for a later round takes that
 * round's number as the count.
 */
#include "protocol/Base64.h"
#include "server/rooms/RoomTest.h"

namespace gabblo {
namespace {

using enum RoomCommand;
using enum RoomError;
using MatchTest = RoomTest;

// Looks up the sample named in the player's latest RoundPrepare, so that push must have arrived
// before the call. The tests derive their time limits from this length instead of assuming a
// certain sample.
double SampleSeconds(const RoomPlayer& player) {
    for (const RoomContent::Sound& sound : FakeNetwork::Content().sounds) {
        if (sound.id == player.Last(RoundPrepare)["soundId"].get<std::string>()) return sound.clip.Length();
    }
    throw std::runtime_error("unknown sound");
}

TEST_F(MatchTest, TakesAreScoredRelayedAndRanked) {
    // An empty script yields an imitation, while NewPlayer's default take is silence. Two players
    // in three slots leave seat 2 to a bot, hence the ranks below: imitation first, bot second,
    // silence last.
    RoomPlayer& mimic = NewPlayer({});
    RoomPlayer& mute = NewPlayer();
    StartMatch({.maxSlots = 3, .rounds = 5});
    Await(mute, MatchResult);

    ASSERT_EQ(mute.Pushes(RoundReveal).size(), 5u);
    EXPECT_EQ(mimic.Pushes(RoundReveal), mute.Pushes(RoundReveal));
    int total = 0;
    for (Json reveal : mute.Pushes(RoundReveal)) {
        EXPECT_GE(reveal["scores"]["0"], 80);
        EXPECT_EQ(reveal["clips"]["1"], Base64::Encode(Silence()));
        EXPECT_EQ(reveal["botClip"].size(), 1u);
        EXPECT_TRUE(reveal["botClip"].contains("2"));
        total += reveal["scores"]["0"].get<int>();
    }
    const Json result = mute.Last(MatchResult);
    EXPECT_EQ(result["totals"]["0"], total);
    EXPECT_EQ(result["totals"], mute.Last(RoundResult)["totals"]);
    EXPECT_EQ(result["ranks"], (Json{{"0", 1}, {"1", 3}, {"2", 2}}));
    EXPECT_EQ(result["draw"], false);

    // The result screen may stay up for ever, and who leaves it keeps their name on the others'.
    mimic.Leave();
    network.Advance(700);
    EXPECT_TRUE(mute.IsConnected());
    EXPECT_TRUE(mute.Pushes(PlayerDisconnected).empty());
    // The room is gone although one of its clients is still connected: ending a match and closing
    // its connections are separate things.
    EXPECT_EQ(network.Rooms().RoomCount(), 0);
}

TEST_F(MatchTest, EqualTotalsAreADraw) {
    NewPlayer();
    NewPlayer();
    StartMatch();
    Await(players[0], MatchResult);
    EXPECT_EQ(players[0].Last(MatchResult)["draw"], true);
    // Having finished a match, the player can open a new room without a call to Leave.
    players[0].Create();
    EXPECT_EQ(ResultOf(players[0]), Ok);
}

TEST_F(MatchTest, NormalClientsAreNotCutOffByHastyOnes) {
    // Without a submit delay this client sends no take by itself; the loop below submits for it at
    // a chosen moment.
    RoomPlayer& normal = NewPlayer({.loadDelay = 25, .submitDelay = std::nullopt});
    RoomPlayer& hasty = NewPlayer();
    normal.FindMatch();
    hasty.FindMatch();
    for (int round = 1; round <= 3; ++round) {
        Await(hasty, RoundPrepare, round);
        // Both must be in the same round at the same time. If the hasty client could pull the
        // match ahead, the counts would differ.
        ASSERT_EQ(normal.Pushes(RoundPrepare).size(), static_cast<std::size_t>(round));
        const double sample = SampleSeconds(normal);
        // Set anew in each round from the sample's length. A sample of 2 s gives 2 + 2 * (2 + 8) =
        // 22 s before the client reports the next round loaded.
        normal.script.loadDelay = 2 + 2 * (sample + 8);
        // The take goes out 10 s plus twice the sample after the round was prepared, so 14 s for a
        // sample of 2 s, and must still be in time.
        network.Advance(3 + sample + 1 + 1 + 3 + sample + 2);
        EXPECT_EQ(Ask(normal, SubmitClip, {{"round", round}}, Silence()), Ok);
    }
}

TEST_F(MatchTest, SeatsThatNeverLoadOrSubmitDelayTheRestOnlyBriefly) {
    RoomPlayer& keen = NewPlayer();
    // Seat 1 loads but never submits, and seat 2 never even loads. Each holds up a different
    // phase, so both deadlines are exercised in one match.
    NewPlayer({.submitDelay = std::nullopt});
    RoomPlayer& stuck = NewPlayer({.loadDelay = std::nullopt});
    StartMatch();

    EXPECT_LT(Await(keen, RoundPrepare), 20);
    const double normalRecording = 8 + 2 * SampleSeconds(keen);
    EXPECT_LT(Await(keen, RoundReveal), normalRecording + 9);
    const Json reveal = keen.Last(RoundReveal);
    // The seat that loaded but sent nothing scores 0 and gets no bot clip; only the seat that
    // never loaded is played by a bot.
    EXPECT_EQ(reveal["scores"]["1"], 0);
    EXPECT_FALSE(reveal["botClip"].contains("1"));
    EXPECT_TRUE(reveal["botClip"].contains("2"));
    // Asked for at once, the next round waits for the shortest turns that a client could have played.
    EXPECT_NEAR(Await(keen, RoundPrepare, 2), 3 * RoomRules().shortestTurn, 0.2);
    Await(keen, MatchResult);

    // However late it asks, it is told all that it waits for.
    stuck.script = {.take = Silence};
    stuck.Request(RoundLoaded, {{"round", 1}});
    Await(stuck, MatchResult);
    // The late seat must end up with the same pushes in the same order as the seat that kept up,
    // not just the final result.
    EXPECT_EQ(stuck.Pushes(RoundPrepare), keen.Pushes(RoundPrepare));
    EXPECT_EQ(stuck.Pushes(RoundResult), keen.Pushes(RoundResult));
    EXPECT_EQ(stuck.Last(RoundReveal), keen.Last(RoundReveal));
}

// Every turn plays its take whole, so the next round waits for the voices too, however early it is asked for.
TEST_F(MatchTest, TheNextRoundWaitsForTheTurnsAndTheirTakes) {
    NewPlayer({});
    NewPlayer({});
    StartMatch();
    Await(players[0], RoundReveal);
    // A perfect imitation lasts as long as its sample.
    const double turns = 2 * (RoomRules().shortestTurn + SampleSeconds(players[0]));
    EXPECT_NEAR(Await(players[0], RoundPrepare, 2), turns, 0.3);
}

// The last take's score ends the round long before its deadline, and the turns' shorter one counts from there.
TEST_F(MatchTest, TheResultFollowsTheLastScoreByTheTurnsAlone) {
    NewPlayer();
    NewPlayer();
    StartMatch();
    Await(players[0], RoundResult, 3);
    EXPECT_LT(Await(players[0], MatchResult), 2 * network.rules.shortestTurn + 0.2);
}

// Loading a round moves its deadline, here to one sooner than the loading's.
TEST_F(MatchTest, ARoundWhoseTakesNeverComeEndsAtTheRecordingsDeadline) {
    NewPlayer({.submitDelay = std::nullopt});
    NewPlayer({.submitDelay = std::nullopt});
    StartMatch();
    for (std::size_t round = 1; round <= 3; ++round) {
        Await(players[0], RoundPrepare, round);
        const double recording = network.rules.recordingLeadIn + 2 * SampleSeconds(players[0]) + network.rules.slack;
        // The count is the round's number because earlier reveals are still in the list; a count
        // of 1 would return at once from round 2 on.
        EXPECT_LT(Await(players[0], RoundReveal, round), recording + 0.5);
    }
}

TEST_F(MatchTest, AForgottenMatchLeavesNobodyWaiting) {
    NewPlayer();
    RoomPlayer& stuck = NewPlayer({.loadDelay = std::nullopt});
    StartMatch();
    // The same 700 s leave a client connected once it has its result, but this one never loaded
    // and is disconnected.
    network.Advance(700);
    EXPECT_FALSE(stuck.IsConnected());
}

TEST_F(MatchTest, BadSubmissionsGetTheirErrors) {
    RoomPlayer& player = NewPlayer({.submitDelay = std::nullopt});
    // Its load delay of 1 s holds back the first round while the submission below, which takes 0.1
    // s to settle, is refused as too early.
    RoomPlayer& other = NewPlayer({.loadDelay = 1, .submitDelay = 5, .take = Silence});
    StartMatch();
    const Json first{{"round", 1}};
    EXPECT_EQ(Ask(player, SubmitClip, first, Silence()), BadRequest);
    Await(player, RoundPrepare);

    EXPECT_EQ(Ask(player, SubmitClip, first), BadRequest);
    EXPECT_EQ(Ask(player, SubmitClip, {{"round", 2}}, Silence()), BadRequest);
    // Size has its own error, unlike the three bytes further down, which are small enough but no
    // valid clip.
    EXPECT_EQ(Ask(player, SubmitClip, first, RoomPlayer::Clip(32769)), ClipTooLarge);
    EXPECT_EQ(Ask(player, RoundLoaded, {{"round", 2}}), BadRequest);
    EXPECT_EQ(Ask(player, SetReady, {{"ready", true}}), RoomPlaying);
    EXPECT_EQ(Ask(player, SubmitClip, first, {{9, 9, 9}}), BadRequest);
    // Once the garbled clip has been refused, a well-formed one is refused too, and the reveal
    // holds no clip for seat 0.
    EXPECT_EQ(Ask(player, SubmitClip, first, Silence()), BadRequest);

    Await(other, RoundReveal);
    EXPECT_FALSE(other.Last(RoundReveal)["clips"].contains("0"));
    EXPECT_EQ(Ask(player, SubmitClip, first, Silence()), LateSubmit);
}

TEST_F(MatchTest, ResumeWorksAtEveryMomentOfAMatch) {
    for (const double absence : {0.2, 12.0}) {
        // Cuts fall at 0.5, 1.5 and so on to 25.5 s, 26 moments for each absence. The takes are
        // silent because this plays 52 matches.
        for (double cutAt = 0.5; cutAt < 26; ++cutAt) {
            SCOPED_TRACE(testing::Message() << "cut at " << cutAt << " for " << absence);
            // StartMatch seats everyone in the list, so the last match's players have to go first.
            // The network and its clock carry on.
            players.clear();
            RoomPlayer& player = NewPlayer({.loadDelay = 2, .submitDelay = 2, .take = Silence});
            RoomPlayer& other = NewPlayer({.loadDelay = 2, .submitDelay = 3, .take = Silence});
            StartMatch();
            network.Advance(cutAt);
            // The cut may come after the match has ended. The player then already has a result and
            // must be sent another, so one more than this count is awaited.
            const std::size_t results = player.Pushes(MatchResult).size();
            player.Cut();
            network.Advance(absence);
            const std::size_t heardBefore = player.Pushes(RoundResult).size();
            player.Resume();
            ASSERT_EQ(ResultOf(player), Ok);
            const Json snapshot = player.LastAnswer();
            EXPECT_EQ(snapshot["resumeToken"], player.Last(MatchStart)["resumeToken"]);

            // From the snapshot's round on, it hears every result, and then the same ranking as the other.
            Await(player, MatchResult, results + 1);
            // A match has 3 rounds, so a snapshot of round 2 must be followed by 4 - 2 = 2
            // results, its own included.
            EXPECT_EQ(player.Pushes(RoundResult).size() - heardBefore, 4 - snapshot["round"].get<std::size_t>());
            EXPECT_EQ(player.Last(MatchResult), other.Last(MatchResult));
            EXPECT_GE(other.Pushes(PlayerReconnected).size(), other.Pushes(PlayerDisconnected).size());
        }
    }
}

TEST_F(MatchTest, ARoundIsReplayedOnceAndThenPlayedByABot) {
    RoomPlayer& player = NewPlayer({.submitDelay = std::nullopt});
    RoomPlayer& other = NewPlayer({.submitDelay = 10, .take = Silence});
    StartMatch();
    Await(player, RoundPrepare);
    // The first resume makes the client load the round again and brings a second RoundPrepare. The
    // second resume causes no load, and the count of 2 is already met, so Await returns at once.
    for (const int loads : {1, 0}) {
        player.Cut();
        network.Advance(1);
        player.Resume();
        ASSERT_EQ(ResultOf(player), Ok);
        Await(player, RoundPrepare, 2);
        EXPECT_EQ(other.Last(PlayerReconnected)["seat"], 0);
        EXPECT_EQ(player.Connection().Count(RoundLoaded), loads);
    }
    // The other seat submits after 10 s, so the result can come this soon only because the cut-off
    // player's seat is no longer waited for.
    EXPECT_LT(Await(player, RoundResult), 10);
    EXPECT_TRUE(other.Last(RoundReveal)["botClip"].contains("0"));
}

TEST_F(MatchTest, ALonePlayersMatchWaitsForThemAndThenExpires) {
    RoomPlayer& player = NewPlayer({.submitDelay = 5});
    StartMatch({});
    Await(player, RoundPrepare);
    player.Cut();
    network.Advance(10);
    // With no load delay the resumed client never reports the round loaded, so the phase stays
    // "loading" for the check.
    player.script.loadDelay.reset();
    player.Resume();
    Settle();
    EXPECT_EQ(player.LastAnswer()["round"], 1);
    EXPECT_EQ(player.LastAnswer()["phase"], "loading");

    player.Cut();
    network.Advance(121);
    player.Resume();
    EXPECT_EQ(ResultOf(player), NotFound);
}

// Each is a snapshot and the round's result again, so a seat has a few of its own, which nobody else can spend.
TEST_F(MatchTest, ASeatIsResumedAFewTimesASecondAtMost) {
    RoomPlayer& owner = NewPlayer();
    NewPlayer();
    StartMatch({});
    const Json start = owner.Last(MatchStart);
    const Json request{{"code", owner.Code()}, {"seat", start["mySeat"]}, {"token", start["resumeToken"]}};
    std::vector<std::optional<RoomError>> answers;
    // Each Ask advances 0.1 s, so the four requests fall within half a second and the last finds
    // the seat's allowance spent.
    for (int i = 0; i < 4; ++i) answers.push_back(Ask(owner, Resume, request));
    EXPECT_THAT(answers, testing::ElementsAre(Ok, Ok, Ok, RateLimited));
    network.Advance(1);
    // One second restores enough for one request but not for two.
    EXPECT_EQ(Ask(owner, Resume, request), Ok);
    EXPECT_EQ(Ask(owner, Resume, request), RateLimited);
}

TEST_F(MatchTest, TokensOpenOnlyTheirOwnSeat) {
    RoomPlayer& owner = NewPlayer();
    RoomPlayer& rival = NewPlayer();
    StartMatch({});
    const std::string token = owner.Last(MatchStart)["resumeToken"];
    EXPECT_THAT(token, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(rival.Last(MatchStart).dump().find(token), std::string::npos);

    RoomPlayer& thief = NewPlayer();
    // Wrong seats with the right token, and the right seat with a wrong or shortened one. All get
    // the same answer, which does not tell which part was wrong.
    const std::pair<int, std::string> attempts[] = {{1, token}, {-1, token}, {4, token},
                                                    {0, ""},    {2, ""},     {0, token.substr(0, 31)}};
    for (const auto& [seat, offered] : attempts) {
        EXPECT_EQ(Ask(thief, Resume, {{"code", owner.Code()}, {"seat", seat}, {"token", offered}}), SessionExpired);
    }
    // The token is right, but the asker is itself playing in a room. The owner must not lose the
    // connection over it.
    EXPECT_EQ(Ask(rival, Resume, {{"code", owner.Code()}, {"seat", 0}, {"token", token}}), RoomPlaying);
    EXPECT_TRUE(owner.IsConnected());

    // Leaving gives up the seat for good, whereas after a mere Cut the same token would bring the
    // player back.
    owner.Leave();
    owner.Resume();
    EXPECT_EQ(ResultOf(owner), SessionExpired);
    EXPECT_EQ(rival.Last(PlayerDisconnected)["seat"], 0);
}

}  // namespace
}  // namespace gabblo
