/*
 * Plays whole matches between the real game and scripted guests over a fake network whose rooms do
 * answer, and compares the two sides. A test makes or finds a match, lets the game play to its
 * result, and then holds the ranking, totals and reveals that a guest received against what the
 * game shows and logs. In between, tests disturb the match by cutting a connection, holding
 * requests back, resizing the window or removing the loading overlay. The last part cuts the
 * player off in each phase of each round. Checks that read the stage or the HUD have to run before
 * the result popup is left, because they reach into the running play scene.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/save/LogicAPI.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "fakenet/RoomPlayer.h"
#include "online/OnlineHost.h"
#include "online/OnlineMatchContext.h"
#include "online/OnlineProfile.h"
#include "online/RoomClient.h"
#include "online/play/OnlineGameManager.h"
#include "protocol/OnlinePayload.h"
#include "ui/overlays/LoadingManager.h"

namespace gabblo {
namespace {

using namespace OnlinePayload;
using testing::IsEmpty;

// The seat that the server gave this guest, from the latest match start the guest received; -1,
// which is no seat, stands in when the field is absent.
int Seat(const RoomPlayer& player) {
    return GetInt(player.Last(RoomCommand::MatchStart), "mySeat", -1);
}

// The running totals that the HUD was left with, against the server's.
void ExpectTotalsOf(const RoomPlayer& guest) {
    // The HUD numbers the other players apart from their seats, and slot 0 is taken to be this
    // guest. That holds in a duel, and in a bigger room only for the guest who comes first among
    // the others.
    const OnlineGameUIManager& hud = *OnlineGameManager::Instance()->cast->gameUIManager;
    const Json result = guest.Last(RoomCommand::MatchResult);
    const int guestSeat = Seat(guest);
    EXPECT_EQ(hud.GetBotTotalScore(0), GetSeatInt(result, "totals", guestSeat));
    EXPECT_EQ(hud.PlayerTotalScore(), GetSeatInt(result, "totals", OnlineMatchContext::MySeat()));
}

// Three people in a room for four, so one match covers the player, human guests and a filled seat
// together.
TEST(OnlineMatch, ARoomPlaysToTheSameRankingOnEverySideAndEachHearsTheOthers) {
    OnlineHost game;
    game.Open();
    const std::string code = game.CreateRoom(4);
    RoomPlayer ada(game.network, {.name = "Ada", .characterId = "Panda"});
    RoomPlayer wolf(game.network, {.name = "Wolfgang Amadeus Moz", .characterId = "Frog"});
    for (RoomPlayer* guest : {&ada, &wolf}) {
        guest->Join(code);
        guest->SetReady();
    }
    game.WaitUntil([&] { return game.CanPress("PopupLobby/Start"); }, "Start cannot be pressed.");
    game.RunFor(1);
    game.Snapshot("online-lobby");
    EXPECT_TRUE(game.Shows("Wolfgang…")) << "a name longer than the game allows is cut, not shrunk";

    game.Tap("PopupLobby/Start");
    game.WaitFor("PopupFillPlayers");
    game.RunFor(0.5f);
    game.Snapshot("online-fill");
    game.WaitForScene("OnlinePlay");
    game.Speak();
    game.WaitUntil([&] { return game.microphone.IsRunning(); }, "The first take did not start.");
    game.Snapshot("online-recording");
    game.WaitFor("PopupScore");
    game.RunFor(1);
    game.Snapshot("online-round");

    game.PlayToResult();
    game.RunFor(2);
    game.Snapshot("online-result");

    // Taken from the push itself, not from the game's own state, so the checks below rest on what
    // the server said.
    const int mySeat = GetInt(game.LastPush(RoomCommand::MatchStart), "mySeat", -1);
    ASSERT_EQ(GetList(ada.Last(RoomCommand::MatchStart), "seats").size(), 4u) << "the empty seat was filled";
    EXPECT_EQ(game.Ranking(), OnlineHost::RankingOf(ada));
    EXPECT_EQ(OnlineHost::RankingOf(ada), OnlineHost::RankingOf(wolf));
    EXPECT_EQ(game.CountEvents("count_player_end"), 1);
    ExpectTotalsOf(ada);

    const std::vector<Json> theirReveals = ada.Pushes(RoomCommand::RoundReveal);
    // One reveal for each of the three rounds; a fatal check, since the loop below would pass on
    // an empty list.
    ASSERT_EQ(theirReveals.size(), 3u);
    for (const Json& reveal : theirReveals) {
        EXPECT_FALSE(GetString(GetDict(reveal, "clips"), SeatKey(mySeat)).empty()) << "the guests hear Mia";
        EXPECT_GT(GetSeatInt(reveal, "scores", mySeat), 60) << "a perfect copy scores well";
        EXPECT_EQ(GetDict(reveal, "botClip").size(), 1u) << "the fourth seat is a bot's";
    }
    for (const RoomPlayer* guest : {&ada, &wolf}) {
        // Once a round for each guest, so three times in the match; fewer would mean a voice that
        // was received but not played.
        EXPECT_EQ(game.log.Count(fmt::format("ghế {} phát giọng", Seat(*guest))), 3) << "Mia hears " << Seat(*guest);
    }
    EXPECT_THAT(game.log.Errors(), IsEmpty());
    EXPECT_THAT(game.log.Warnings(), IsEmpty());

    game.Tap("PopupResult/Next");
    game.ExpectBackHome();
    EXPECT_EQ(game.Server().Count(RoomCommand::LeaveRoom), 1);
}

// The server scores the takes, but the game has its own and says, as in a single-player match, why one scored 0.
TEST(OnlineMatch, ATakeTooQuietToCountIsToldOfOnceAMatch) {
    using MatchDriver::Voice;
    OnlineHost game;
    game.Open();
    int told = 0;
    // One game plays all three matches and its log keeps growing, so the expected count runs 1, 1,
    // 2. The good match in the middle must add nothing, and the last shows that the notice is
    // given again in a new match, though only once for its three quiet rounds.
    for (const Voice voice : {Voice::Quiet, Voice::Good, Voice::Quiet}) {
        // A new guest for each match, so that the reveals read below are of this match alone.
        RoomPlayer ada(game.network, {.name = "Ada"});
        game.StartDuel(ada);
        game.PlayToResult(voice);
        for (const Json& reveal : ada.Pushes(RoomCommand::RoundReveal)) {
            // Holds both ways: each quiet take scores 0 and no good one does.
            EXPECT_EQ(GetSeatInt(reveal, "scores", OnlineMatchContext::MySeat()) == 0, voice == Voice::Quiet);
        }
        told += voice == Voice::Quiet;
        EXPECT_EQ(game.log.Count("below the level that counts as a voice"), told);
        game.Tap("PopupResult/Next");
        game.ExpectBackHome();
    }
}

// Counts what the game sent, repeats included, whether or not the server took it. A request
// without a round counts as round 0 and so matches no real round.
int CountSent(const OnlineHost& game, RoomCommand command, int round) {
    return static_cast<int>(
        std::ranges::count_if(game.Server().Requests(), [&](const FakeConnection::Request& request) {
            return request.command == command && GetInt(request.data, "round", 0) == round;
        }));
}

// Others at the player's address may spend what it may ask of the server, and that passes.
TEST(OnlineMatch, ARoundRequestThatTheServerHoldsBackIsSentAgain) {
    OnlineHost game;
    game.Open();
    RoomPlayer ada(game.network, {.name = "Ada"});
    game.StartDuel(ada);
    for (const RoomCommand command : {RoomCommand::RoundLoaded, RoomCommand::SubmitClip}) {
        // Each of the two commands is turned down three times before it gets through. All of these
        // fall in round 1, as the counts at the end show.
        game.Server().HoldBack(command, 3);
    }
    game.PlayToResult();

    EXPECT_EQ(game.Ranking(), OnlineHost::RankingOf(ada));
    const int mySeat = OnlineMatchContext::MySeat();
    for (const Json& reveal : ada.Pushes(RoomCommand::RoundReveal)) {
        EXPECT_FALSE(GetString(GetDict(reveal, "clips"), SeatKey(mySeat)).empty())
            << "Ada hears Mia in round " << GetInt(reveal, "round", 0);
    }
    // Three requests held back and the one that got through.
    EXPECT_EQ(CountSent(game, RoomCommand::RoundLoaded, 1), 4);
    EXPECT_EQ(CountSent(game, RoomCommand::SubmitClip, 1), 4);
    // Four for round 1 and one each for rounds 2 and 3: once a request has passed, nothing is sent
    // twice.
    EXPECT_EQ(game.Server().Count(RoomCommand::SubmitClip), 6);
    EXPECT_THAT(game.log.Warnings(), IsEmpty());
}

TEST(OnlineMatch, ATakeThatTheServerHoldsBackIsGivenUpWithItsRound) {
    OnlineHost game;
    game.Open();
    RoomPlayer ada(game.network, {.name = "Ada"});
    game.StartDuel(ada);
    // More refusals than the game can use up in a match, so no take of Mia's ever arrives.
    game.Server().HoldBack(RoomCommand::SubmitClip, 1000);

    // For each round, how many times its take had been sent when its reveal came in.
    std::map<int, int> sentByReveal;
    game.WaitUntil(
        [&] {
            // The next round to look for: with no entry yet it is 1, and with rounds 1 and 2 noted
            // it is 3. Each round is noted once, at the first poll that sees its reveal.
            const int round = static_cast<int>(sentByReveal.size()) + 1;
            if (game.Received(RoomCommand::RoundReveal, round))
                sentByReveal[round] = CountSent(game, RoomCommand::SubmitClip, round);
            return sentByReveal.size() == 3;
        },
        "The rounds did not go on without Mia's takes.", 900);
    game.PlayToResult();
    // Time for a repeat that was still waiting to go out, which the comparison below would then
    // catch.
    game.RunFor(5);

    EXPECT_EQ(game.Ranking(), OnlineHost::RankingOf(ada));
    for (const auto& [round, sent] : sentByReveal) {
        // At least three tries, so the take was repeated while its round was open and not dropped
        // at the first refusal.
        EXPECT_GT(sent, 2) << "round " << round;
        EXPECT_EQ(CountSent(game, RoomCommand::SubmitClip, round), sent)
            << "nothing of round " << round << " after its reveal";
    }
}

// Where a label's letters fall on the screen: what changes when it is hidden.
Rect InkOf(OnlineHost& game, Label& label) {
    // The label must be enabled on entry, since it is left enabled. Anything else that changed
    // between the two captures would be counted as ink too, so the scene has to stand still.
    const Bitmap shown = game.Capture();
    label.SetEnabled(false);
    const Bitmap hidden = game.Capture();
    label.SetEnabled(true);
    // Starts inside out, with the minimum at the far corner and the maximum at zero, so the first
    // changed pixel sets both. If none changed, the minimum stays above the maximum, which the
    // caller takes to mean that the label does not show.
    Rect ink{shown.size, {}};
    for (int y = 0; y < shown.size.y; ++y) {
        for (int x = 0; x < shown.size.x; ++x) {
            // Signed integers, because a pixel may get darker or lighter and the difference can be
            // negative.
            const glm::ivec4 change = glm::ivec4(shown.At(x, y)) - glm::ivec4(hidden.At(x, y));
            // One channel that differs by more than 24 is enough; fainter changes are left out.
            // The maximum is exclusive: a lone pixel at (10, 5) gives a box from (10, 5) to (11,
            // 6).
            if (glm::any(glm::greaterThan(glm::abs(change), glm::ivec4(24))))
                ink = {glm::min(ink.min, Vec2(x, y)), glm::max(ink.max, Vec2(x + 1, y + 1))};
        }
    }
    return ink;
}

TEST(OnlineMatch, TheNamesOnTheStageKeepClearOfTheScores) {
    OnlineHost game;
    // Set before the game opens. It mixes Latin, Arabic and Chinese letters, so the label needs
    // glyphs of three scripts and text that runs both ways.
    LogicAPI::SetPlayerName("Ana محمد 王");
    game.Open();
    const std::string code = game.CreateRoom(3);
    RoomPlayer ada(game.network, {.name = "Ada"});
    RoomPlayer wolf(game.network, {.name = "Wolfgang Amadeus Moz"});
    for (RoomPlayer* guest : {&ada, &wolf}) {
        guest->Join(code);
        guest->SetReady();
    }
    game.WaitUntil([&] { return game.CanPress("PopupLobby/Start"); }, "Start cannot be pressed.");
    game.Tap("PopupLobby/Start");
    game.WaitForScene("OnlinePlay");
    // Both are needed: the text may already be there while the loading overlay still covers the
    // stage, and the captures would then not show the names.
    game.WaitUntil([&] { return game.Shows("get ready") && !LoadingManager::Instance()->IsShowing(); },
                   "The stage did not show everyone at their places.");
    ASSERT_EQ(OnlineMatchContext::MySeat(), 0) << "the player stands at the left";

    const Object& scores = *OnlineGameManager::Instance()->cast->gameUIManager->scoreArea;
    // Two window shapes, 16:9 in two sizes and 4:3, as the stage and the HUD may shift against
    // each other when the shape changes.
    for (const Vec2& size : {Vec2(1280, 720), Vec2(1920, 1080), Vec2(1024, 768)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        game.Resize(size);
        ASSERT_TRUE(scores.IsActiveInHierarchy());
        game.Snapshot(fmt::format("online-stage-names-{}x{}", size.x, size.y));
        int names = 0;
        for (const Canvas* canvas : Canvas::All()) {
            // The names hang on canvases in the world; the HUD's labels are on canvases of other
            // modes and are passed over.
            Label* name = canvas->mode == Canvas::Mode::World ? canvas->Owner().GetInChildren<Label>() : nullptr;
            if (!name || name->text.empty()) continue;
            ++names;
            const Rect ink = InkOf(game, *name);
            SCOPED_TRACE(name->text);
            EXPECT_LT(ink.min.x, ink.max.x) << "it shows";
            // Read anew for each size. It is compared with pixel positions as it stands, so the
            // score area's world units have to be screen pixels.
            const Rect covered = scores.WorldRect();
            // Two boxes are apart when one ends before the other begins on either axis. Touching
            // edges pass, because the ink's maximum lies one pixel past the last letter.
            EXPECT_TRUE(ink.max.x <= covered.min.x || ink.min.x >= covered.max.x || ink.max.y <= covered.min.y ||
                        ink.min.y >= covered.max.y)
                << "its letters run from " << ink.min.x << " to " << ink.max.x << ", the scores to " << covered.max.x;
        }
        // Without this count the loop would pass even if it had found no name at all.
        EXPECT_EQ(names, 3);
    }
}

// Two matches in one game, with the guest staying away in the first and resuming in the second.
TEST(OnlineMatch, AnAbsentPlayerIsPlayedByABotUntilTheyComeBack) {
    OnlineHost game;
    game.Open();
    for (const bool comesBack : {false, true}) {
        SCOPED_TRACE(comesBack ? "comes back" : "stays away");
        RoomPlayer ada(game.network, {.name = "Ada"});
        game.StartDuel(ada);
        // The cut comes after a full round, so the guest had already played as herself and rounds
        // remain for the bot or for her return.
        game.WaitUntil([&] { return !ada.Pushes(RoomCommand::RoundResult).empty(); }, "Round 1 did not end.");
        ada.Cut();
        game.WaitForText("BOT_Ada");
        if (comesBack) {
            ada.Resume();
            game.WaitUntil([&] { return !game.Shows("BOT_Ada"); }, "Ada was not given her seat back.");
        }

        game.PlayToResult();
        const std::string shown = comesBack ? "Ada" : "BOT_Ada";
        EXPECT_THAT(game.Ranking(), testing::Contains(testing::Pair(shown, testing::_)));
        const Json lastReveal = game.LastPush(RoomCommand::RoundReveal);
        // Only the last reveal is asked, since a bot may rightly have played the round in which
        // she came back.
        EXPECT_EQ(GetDict(lastReveal, "botClip").contains(SeatKey(Seat(ada))), !comesBack);
        EXPECT_THAT(game.log.Errors(), IsEmpty());
        game.Tap("PopupResult/Next");
        game.ExpectBackHome();
    }
}

TEST(OnlineMatch, AQuickMatchIntroducesTheRivalThenPlaysFromTheSecondSeat) {
    OnlineHost game;
    game.Open();
    RoomPlayer ada(game.network, {.name = "Ada", .characterId = "Panda"});
    ada.FindMatch();
    // Ada has to be waiting before the game looks for a match: the first to wait gets seat 0, and
    // the player then gets seat 1.
    game.RunFor(1);
    game.Tap("OnlineVersus");
    game.WaitForScene("OnlinePlay");
    game.Speak();
    game.WaitFor("VersusIntro/RivalSide");
    game.RunFor(1);
    game.Snapshot("online-versus");
    EXPECT_TRUE(game.Shows("Ada") && game.Shows("Mia"));
    ASSERT_EQ(OnlineMatchContext::MySeat(), 1);
    // Both names must exist on the stage, as the results of Find are used unchecked.
    const auto standsOn = [&](const char* figure, const char* point) {
        return glm::distance(game.Find(figure)->Position(), game.Find(point)->Position()) < 0.01f;
    };
    // The places go by seat, not by who is playing here: the rival in seat 0 has the player's
    // spawn point, and the player in seat 1 has the other.
    EXPECT_TRUE(standsOn("OnlineSeat_0", "PlayerSpawnVS"));
    EXPECT_TRUE(standsOn(OnlineGameManager::Instance()->steps->playerMovement->Owner().name.c_str(), "SpawnPointVS"));

    game.PlayToResult();
    EXPECT_EQ(game.Ranking(), OnlineHost::RankingOf(ada));
    EXPECT_EQ(game.CountEvents("count_player_end"), 0) << "only for a room's match";
    EXPECT_THAT(game.log.Errors(), IsEmpty());
}

// Its template may be missing, or the game quitting: the overlay is then gone, and the scenes change without it.
TEST(OnlineMatch, EveryWayIntoAMatchAndOutOfItGoesOnWithoutTheLoadingOverlay) {
    OnlineHost game;
    game.Open();
    LoadingManager::Instance()->Owner().Destroy();
    game.Step();
    // Fatal, because with the overlay still there the rest of the test would prove nothing.
    ASSERT_FALSE(LoadingManager::Instance());

    // First into a single-player level and out, then into an online match and out, as the two ways
    // enter different scenes.
    game.Tap("Challenge");
    game.WaitFor("LevelSelectPopup");
    game.Tap("Level1");
    game.WaitForScene("Play");
    game.Tap("Hud/Home");
    game.Tap("PopupBackHome/Leave");
    game.ExpectBackHome();

    RoomPlayer ada(game.network, {.name = "Ada"});
    ada.FindMatch();
    game.Tap("OnlineVersus");
    game.WaitForScene("OnlinePlay");
    game.Tap("Home");
    game.Tap("PopupBackHome/Leave");
    game.ExpectBackHome();
    EXPECT_THAT(game.log.Errors(), IsEmpty());
}

// One moment at which the connection is cut, with what may be expected of the round afterwards.
struct Phase {
    // Also part of the generated test's name, so it must be unique and made of letters and digits
    // only.
    const char* name;
    // Polled while the game runs, until it first holds. It has to tell the given round from
    // earlier ones, or a cut meant for round 3 could fall in round 1.
    std::function<bool(const OnlineHost&, int round)> reached;
    /// Or else a bot may have played the round, when the others were done while the player was away.
    bool takeIsHeard = true;
    // Empty means that the guest sends no take at all, which keeps the round from ending before
    // the cut.
    std::optional<double> guestSubmitDelay = 0;  ///< in that round
};

// Ada is slow enough to load that each phase lasts a while.
const Phase phases[] = {
    {"Loading",
     [](const OnlineHost& game, int round) {
         return game.Sent(RoomCommand::RoundLoaded, round) && !game.Received(RoomCommand::RoundPrepare, round);
     }},
    {"Preparing",
     [](const OnlineHost& game, int round) {
         return game.Received(RoomCommand::RoundPrepare, round) && OnlineGameManager::Instance()->CurrentSample();
     },
     false},
    {"Recording",
     [](const OnlineHost& game, int round) {
         // A running microphone alone does not say which round it records, so the round's own
         // preparation is asked for as well.
         return game.Received(RoomCommand::RoundPrepare, round) && game.microphone.IsRunning();
     },
     false},
    {"Submitted",
     [](const OnlineHost& game, int round) { return game.log.Has(fmt::format("SubmitClip ack round={}", round)); },
     true, std::nullopt},
    // The server sends the round's result with its reveal.
    {"Reveal", [](const OnlineHost& game, int round) { return game.Received(RoomCommand::RoundReveal, round); }},
    // Before the last round's are over, the match result comes.
    {"Turns", [](const OnlineHost& game, int round) { return game.Received(RoomCommand::RoundReveal, round, 3); }},
};

class CutInPhase : public testing::TestWithParam<std::tuple<Phase, int>> {};

TEST_P(CutInPhase, ResumesTheSeatAndTheMatchEndsAlike) {
    const auto& [phase, round] = GetParam();
    OnlineHost game;
    RoomPlayer ada(game.network, {.name = "Ada", .loadDelay = 3, .submitDelay = 0});
    game.Open();
    game.StartDuel(ada);
    // Round 1 has none before it, so the wait is over at once; for round 3 it lasts until the
    // result of round 2 is in.
    game.WaitUntil([&] { return round == 1 || game.Received(RoomCommand::RoundResult, round - 1); },
                   "The round before did not end.");
    // Changed only now, so that the guest plays the earlier rounds without delay and the phase's
    // setting touches this round alone.
    ada.script.submitDelay = phase.guestSubmitDelay;
    game.WaitUntil([&] { return phase.reached(game, round); }, "The phase did not come.");
    const int mySeat = OnlineMatchContext::MySeat();
    game.Server().Cut();
    game.WaitForText("Reconnecting...");
    // In the phase where the guest held her take back, the round could not end with her take
    // unless she is let go again.
    ada.script.submitDelay = 0;
    // Not every phase leads to this message, so its absence is no failure; the wait only serves
    // the picture.
    if (game.RunUntil([&] { return game.Shows("Waiting for next round..."); }, 1)) {
        game.RunFor(0.5f);
        game.Snapshot("online-waiting-for-next-round");
    }

    game.PlayToResult();
    EXPECT_EQ(game.Ranking(), OnlineHost::RankingOf(ada));
    ExpectTotalsOf(ada);
    // One cut must lead to one resume; a second would mean that the game had not noticed its own
    // success.
    EXPECT_EQ(game.Server().Count(RoomCommand::Resume), 1);
    const auto seatOf = [](const Json& data) { return GetInt(data, "seat", -1); };
    // The guest is told once of the loss and once of the return, both for the player's seat.
    EXPECT_THAT(ada.Pushes(RoomCommand::PlayerDisconnected), testing::ElementsAre(testing::ResultOf(seatOf, mySeat)));
    EXPECT_THAT(ada.Pushes(RoomCommand::PlayerReconnected), testing::ElementsAre(testing::ResultOf(seatOf, mySeat)));
    EXPECT_FALSE(game.Shows("Reconnecting...") || game.Shows("Waiting for next round..."));
    EXPECT_THAT(game.log.Errors(), IsEmpty());

    // Mia's seat is never left silent: a round whose take was not in yet is played again from its start.
    const std::vector<Json> reveals = ada.Pushes(RoomCommand::RoundReveal);
    ASSERT_EQ(reveals.size(), 3u);
    for (const Json& reveal : reveals) {
        const int played = GetInt(reveal, "round", 0);
        const bool heard = !GetString(GetDict(reveal, "clips"), SeatKey(mySeat)).empty();
        const bool byBot = GetDict(reveal, "botClip").contains(SeatKey(mySeat));
        // In every round the seat has either the player's voice or a bot's clip, never both and
        // never neither.
        EXPECT_NE(heard, byBot) << "round " << played;
        // A cut while recording in round 2 still demands Mia's voice in rounds 1 and 3, while
        // round 2 may be a bot's. A cut after the take was acknowledged demands it in all three.
        if (played != round || phase.takeIsHeard) EXPECT_TRUE(heard) << "round " << played;
    }

    game.Tap("PopupResult/Next");
    game.ExpectBackHome();
}

// The first round, a middle one and the last, after which the match result is still to come.
INSTANTIATE_TEST_SUITE_P(OnlineMatch, CutInPhase, testing::Combine(testing::ValuesIn(phases), testing::Values(1, 2, 3)),
                         [](const auto& info) {
                             // Gives names such as RecordingInRound2, so that one of the 18
                             // combinations of six phases and three rounds can be picked out and
                             // run alone.
                             return fmt::format("{}InRound{}", std::get<0>(info.param).name, std::get<1>(info.param));
                         });

}  // namespace
}  // namespace gabblo
