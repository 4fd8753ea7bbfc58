/*
 * Runs a room's rounds as a state machine: one phase for the match and one step for each seat. The
 * constructor picks the sounds, announces the match and begins round one; from then on Tick alone
 * moves the phase on, through recording, reveal and result to the next round or the final ranks.
 * Calls from connections change a seat's step, from which Tick tells whether anyone is still
 * waited for. Envelopes are stored in their round as well as pushed, so a player who asks late
 * through RoundLoaded still gets them.
 */
#include "server/rooms/Match.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "base/Random.h"
#include "protocol/Base64.h"
#include "protocol/OnlinePayload.h"
#include "protocol/RoomConfig.h"
#include "server/rooms/Secrets.h"
#include "voice/OpusVoice.h"

namespace gabblo {

using namespace OnlinePayload;

namespace {

struct BotTurn {
    int score;
    int clipIndex;  ///< -1 leaves the voice to the client
};

// With Random::Value between 0 and 1, a clumsiness of 0.5 and three clips give score 58 and clip
// 1. The cap keeps a clumsiness of 1 on the last clip, and without clips it turns index 0 into -1.
BotTurn RollBotTurn(const RoomContent::Sound& sound) {
    constexpr float best = 82;
    constexpr float worst = 34;
    // Mostly middling, and a worse score goes with a worse imitation.
    const float clumsiness = (Random::Value() + Random::Value()) / 2;
    return {static_cast<int>(std::lerp(best, worst, clumsiness)),
            std::min(static_cast<int>(clumsiness * static_cast<float>(sound.botClipCount)), sound.botClipCount - 1)};
}

}  // namespace

Match::Match(const RoomContext& context, Setup setup)
    : context(context), code(std::move(setup.code)), isQuickMatch(setup.isQuickMatch) {
    const RateLimiter resumes(context.rules.resumesPerSecondPerSeat, context.rules.resumeBurstPerSeat);
    for (const Seat& seat : setup.seats) {
        players.push_back({seat, seat.isBot ? "" : Secrets::NewToken(), 0, 0, {}, resumes});
    }
    PickSounds(setup.rounds);
    for (const Player& player : players) Send(player, BuildEnvelope(RoomCommand::MatchStart, Snapshot(player)));
    // With the default rules a quick match has 10 + 16 + 8 = 34 seconds to load, slack included,
    // and any other match 18.
    BeginRound(context.rules.sceneLoad + (isQuickMatch ? context.rules.versusIntro : 0), 0);
}

// Replays what has been announced of the round so far and, if it is still being played, puts the
// seat to recording, even one marked Absent for loading too slowly. Asking again for the same or
// an earlier round changes nothing.
RoomError Match::RoundLoaded(ConnectionId connection, int round) {
    Player& player = PlayerOf(connection);
    if (round < 1 || round > roundNumber) return RoomError::BadRequest;
    if (round <= player.heardRound) return RoomError::Ok;

    player.heardRound = round;
    const Round& loaded = rounds[round - 1];
    for (const Json* envelope : {&loaded.prepare, &loaded.reveal, &loaded.result}) Send(player, *envelope);
    if (round == std::ssize(rounds)) Send(player, matchResult);

    if (round == roundNumber && IsPlayingRound()) {
        player.attempt.step = Step::Recording;
        GiveMoreTime(player);
        // The last seat to load may just have arrived, and then recording begins ahead of the
        // deadline.
        Tick();
    }
    return RoomError::Ok;
}

void Match::Submit(ConnectionId connection, int round, std::vector<std::uint8_t> clip,
                   std::function<void(RoomError)> onDone) {
    Player& player = PlayerOf(connection);
    if (clip.size() > OpusVoice::MaxClipBytes) return onDone(RoomError::ClipTooLarge);
    if (round < 1 || round > roundNumber) return onDone(RoomError::BadRequest);
    // With round 3 in play, a clip for round 2 is late, while a second clip for round 3, or one
    // sent while it still loads, is a bad request.
    if (round < roundNumber || !IsPlayingRound()) return onDone(RoomError::LateSubmit);
    if (phase != Phase::Recording || player.attempt.step != Step::Recording) return onDone(RoomError::BadRequest);

    // Set before it is handed over, for a host may score it at once.
    player.attempt.step = Step::Scoring;
    player.attempt.clip = Base64::Encode(clip);
    // The callback holds a weak pointer and a seat number, for the match may be gone when the
    // score comes. If it is not, the attempt still belongs to this round, since Tick does not move
    // on while a seat is in Scoring.
    const bool isTaken =
        context.host.Score(player.address, Current().sound->clip, std::move(clip),
                           [weak = weak_from_this(), seat = player.number, onDone](std::optional<TakeScore> score) {
                               onDone(score ? RoomError::Ok : RoomError::BadRequest);
                               const std::shared_ptr<Match> match = weak.lock();
                               if (!match) return;

                               Attempt& attempt = match->At(seat)->attempt;
                               // A take that could not be scored still uses up the seat's turn,
                               // with a default score and no voice, and no bot steps in.
                               attempt.step = Step::Done;
                               attempt.score = score.value_or(TakeScore());
                               if (!score) attempt.clip.clear();
                               match->Tick();
                           });
    if (isTaken) return;
    // The address has its share of the scorers waiting; the game sends the take again.
    player.attempt.step = Step::Recording;
    player.attempt.clip.clear();
    onDone(RoomError::RateLimited);
}

// A take that is being scored or is done stays in the round; a seat that was loading or recording
// falls to a bot unless its player resumes in time. Nothing ticks here, but NextTick may now be
// due at once.
void Match::Disconnect(ConnectionId connection) {
    Player& player = PlayerOf(connection);
    player.connection.reset();
    lastDisconnectAt = context.host.Now();
    Step& step = player.attempt.step;
    if (step == Step::Loading || step == Step::Recording) step = Step::Absent;
    AnnouncePresence(RoomCommand::PlayerDisconnected, player);
}

void Match::Leave(ConnectionId connection) {
    // Cleared first, because PlayerOf cannot find the seat once Disconnect has reset its
    // connection. Without a token the seat no longer keeps the match alive in CanBeForgotten.
    PlayerOf(connection).resumeToken.clear();
    Disconnect(connection);
}

bool Match::MayResume(int seat, std::string_view token) const {
    const Player* player = At(seat);
    return player && Secrets::Matches(player->resumeToken, token);
}

bool Match::TakeResume(int seat) {
    return At(seat)->resumes.Allow(context.host.Now());
}

// Decides whether the player can still play the current round. If so, the client has to ask for it
// with RoundLoaded; if not, it gets the results announced so far and listens to the rest.
Json Match::Resume(ConnectionId connection, int seat) {
    Player& player = *At(seat);
    bool playsRound = false;
    if (player.connection == connection) {
        // Asking again changes nothing for the others: the round goes on where it is.
        playsRound = IsPlayingRound() && player.attempt.step == Step::Loading && player.heardRound < roundNumber;
    } else {
        player.connection = connection;
        AnnouncePresence(RoomCommand::PlayerReconnected, player);
        // While the round loads, a player may drop out and return repeatedly. Once recording has
        // begun, the first return spends the extra time, and after another drop the bot keeps the
        // seat for this round.
        playsRound = IsPlayingRound() && player.attempt.step == Step::Absent && !player.attempt.wasGivenMoreTime;
        if (playsRound) {
            // One short of the current round, or RoundLoaded would take the coming request for a
            // repeat and leave the seat in Loading.
            player.heardRound = roundNumber - 1;
            player.attempt.step = Step::Loading;
            GiveMoreTime(player);
        }
    }
    if (!playsRound) {
        player.heardRound = roundNumber;
        Send(player, Current().result);
        Send(player, matchResult);
    }

    Json snapshot = Snapshot(player);
    snapshot.update({{"totals", Totals()},
                     {"round", roundNumber},
                     {"phase", playsRound         ? loadingPhase
                               : IsPlayingRound() ? "recording"
                                                  : "result"}});
    return snapshot;
}

void Match::Tick() {
    // A phase ends early only for someone's sake: a match whose players are all away keeps its pace.
    if (phase == Phase::Finished || AwaitsScore()) return;
    const double now = context.host.Now();
    if (now < deadline && !(EndsEarly() && now >= soonest)) return;
    switch (phase) {
        case Phase::Loading: BeginRecording(); break;
        case Phase::Recording: FinishRound(); break;
        case Phase::LastTurns: Finish(); break;
        case Phase::Finished: break;
    }
}

double Match::NextTick() const {
    double next = deadline;  // once finished, of being forgotten
    if (AwaitsScore()) {
        next = std::numeric_limits<double>::infinity();
    } else if (EndsEarly()) {
        next = std::min(deadline, std::max(context.host.Now(), soonest));
    }
    const bool isAbandoned = std::none_of(players.begin(), players.end(),
                                          [](const Player& player) { return player.connection.has_value(); });
    // With a resumeWindow of 120, a match whose last connection ended at 100 is due by 220, even
    // while a take is scored, since CanBeForgotten may then turn true.
    return isAbandoned ? std::min(next, lastDisconnectAt + context.rules.resumeWindow) : next;
}

// lastDisconnectAt is shared by the seats, so a later disconnect renews the window for those who
// dropped before. If all have left for good, there is no window to wait for.
bool Match::CanBeForgotten() const {
    const double now = context.host.Now();
    if (IsFinished() && now >= deadline) return true;
    return std::none_of(players.begin(), players.end(), [&](const Player& player) {
        return player.connection ||
               (!player.resumeToken.empty() && now < lastDisconnectAt + context.rules.resumeWindow);
    });
}

std::vector<std::string> Match::Holders() const {
    std::vector<std::string> holders;
    for (const Player& player : players) {
        if (player.connection || !player.resumeToken.empty()) holders.push_back(player.address);
    }
    return holders;
}

std::vector<ConnectionId> Match::Connections() const {
    std::vector<ConnectionId> connections;
    for (const Player& player : players) {
        if (player.connection) connections.push_back(*player.connection);
    }
    return connections;
}

bool Match::HasSeatFrom(std::string_view address) const {
    return std::any_of(players.begin(), players.end(),
                       [&](const Player& player) { return !player.isBot && player.address == address; });
}

std::vector<ConnectionId> Match::Stragglers() const {
    std::vector<ConnectionId> stragglers;
    for (const Player& player : players) {
        if (player.connection && player.heardRound < std::ssize(rounds)) stragglers.push_back(*player.connection);
    }
    return stragglers;
}

void Match::PickSounds(int count) {
    std::vector<int> choices(context.content.sounds.size());
    std::iota(choices.begin(), choices.end(), 0);
    if (isQuickMatch) {
        const RoomContent::Topic& topic = Random::Pick(context.content.topics);
        topicId = topic.id;
        choices = topic.sounds;
    }
    Random::Shuffle(choices);
    // Sounds repeat only when the rounds outnumber them: two sounds and three rounds give a, b, a.
    // The modulo needs a list that is not empty.
    for (int i = 0; i < count; ++i) rounds.push_back({&context.content.sounds[choices[i % choices.size()]]});
}

void Match::BeginRound(double secondsToLoad, double leastToLoad) {
    // Whoever never asked for the last round is not waited for again.
    for (Player& player : players) {
        // Compared before roundNumber goes up, or no seat would match.
        const bool keepsUp = player.connection && player.heardRound == roundNumber;
        player.attempt = {keepsUp ? Step::Loading : Step::Absent};
    }
    ++roundNumber;
    phase = Phase::Loading;
    deadline = context.host.Now() + secondsToLoad + context.rules.slack;
    soonest = context.host.Now() + leastToLoad;
}

void Match::BeginRecording() {
    for (Player& player : players) {
        if (player.attempt.step == Step::Loading) player.attempt.step = Step::Absent;
    }
    phase = Phase::Recording;
    deadline = RecordingDeadline();
    // Stored before it is pushed, so that RoundLoaded can hand it to whoever arrives later.
    Current().prepare =
        BuildEnvelope(RoomCommand::RoundPrepare, {{"round", roundNumber}, {"soundId", Current().sound->id}});
    SendToListeners(Current().prepare);
}

// Someone who joins a round under way gets a whole recording's time, but only once, or they could stall it for ever.
void Match::GiveMoreTime(Player& player) {
    if (phase == Phase::Recording && !std::exchange(player.attempt.wasGivenMoreTime, true)) {
        deadline = RecordingDeadline();
    }
}

void Match::FinishRound() {
    // Reveal adds the round's scores to the totals, so it has to run before Totals is read.
    const Turns turns = Reveal();
    Current().result = BuildEnvelope(RoomCommand::RoundResult, {{"round", roundNumber}, {"totals", Totals()}});
    SendToListeners(Current().result);

    // The voices are most of a room's memory, so they are kept only for a player who has yet to ask for them.
    const bool anyoneBehind = std::any_of(players.begin(), players.end(), [&](const Player& player) {
        return player.connection && player.heardRound < roundNumber;
    });
    if (!anyoneBehind) Current().reveal["data"].erase("clips");
    // The round before loses its voices whoever is behind, so at most the latest reveal keeps
    // clips; a player further back gets the older one without them.
    if (roundNumber > 1) rounds[roundNumber - 2].reveal["data"].erase("clips");

    // No client plays the turns faster than this, so one that asks for the next round sooner waits for it.
    if (roundNumber < std::ssize(rounds)) return BeginRound(turns.usual, turns.least);
    phase = Phase::LastTurns;
    deadline = context.host.Now() + turns.least;
}

// Turns the seats' attempts into one envelope and sums how long the turns take. With the default
// rules a take of 4 seconds on a sample of 5 adds 7 + 5 = 12 to usual and 3.5 + 4 = 7.5 to least.
Match::Turns Match::Reveal() {
    const RoomContent::Sound& sound = *Current().sound;
    Json data{{"round", roundNumber}, {"botClip", Json::object()}, {"clips", Json::object()}};
    Turns turns;
    for (Player& player : players) {
        const std::string key = SeatKey(player.number);
        Attempt& attempt = player.attempt;
        // No seat is in Scoring here, as Tick waits for that. One still in Recording at the
        // deadline takes neither branch: it keeps its default score and has no voice.
        if (attempt.step == Step::Absent || attempt.step == Step::Loading) {
            const BotTurn turn = RollBotTurn(sound);
            attempt.score.total = turn.score;
            data["botClip"][key] = turn.clipIndex;
        } else if (!attempt.clip.empty()) {
            data["clips"][key] = std::move(attempt.clip);
        }
        data["scores"][key] = attempt.score.total;
        player.total += attempt.score.total;
        turns.usual += context.rules.turn + std::max<double>(attempt.score.seconds, sound.clip.Length());
        // Every turn plays its take whole; a bot's voice may be shorter than the sample, so it counts for nothing.
        turns.least += context.rules.shortestTurn + attempt.score.seconds;
    }
    Current().reveal = BuildEnvelope(RoomCommand::RoundReveal, std::move(data));
    SendToListeners(Current().reveal);
    return turns;
}

// Equal totals share a rank: 150, 150 and 90 give ranks 1, 1 and 3, and the two winners make it a
// draw.
void Match::Finish() {
    Json ranks;
    int winners = 0;
    for (const Player& player : players) {
        const auto ahead = std::count_if(players.begin(), players.end(),
                                         [&](const Player& other) { return other.total > player.total; });
        ranks[SeatKey(player.number)] = ahead + 1;
        winners += ahead == 0;
    }
    phase = Phase::Finished;
    deadline = context.host.Now() + context.rules.idleRoom;
    matchResult =
        BuildEnvelope(RoomCommand::MatchResult, {{"ranks", ranks}, {"totals", Totals()}, {"draw", winners > 1}});
    SendToListeners(matchResult);
}

Match::Player& Match::PlayerOf(ConnectionId connection) {
    return *std::find_if(players.begin(), players.end(),
                         [&](const Player& player) { return player.connection == connection; });
}

Match::Player* Match::At(int seat) {
    return const_cast<Player*>(std::as_const(*this).At(seat));
}

const Match::Player* Match::At(int seat) const {
    const auto found =
        std::find_if(players.begin(), players.end(), [&](const Player& player) { return player.number == seat; });
    return found == players.end() ? nullptr : &*found;
}

bool Match::Anyone(Step step) const {
    return std::any_of(players.begin(), players.end(),
                       [&](const Player& player) { return player.attempt.step == step; });
}

// Someone has to be ready or done, so a round that nobody plays runs to its deadline. Scoring
// needs no test, because Tick and NextTick check AwaitsScore first.
bool Match::EndsEarly() const {
    switch (phase) {
        case Phase::Loading: return Anyone(Step::Recording) && !Anyone(Step::Loading);
        case Phase::Recording: return Anyone(Step::Done) && !Anyone(Step::Loading) && !Anyone(Step::Recording);
        default: return false;
    }
}

// Counted from now, so a call in mid-recording pushes the deadline back. With the default rules a
// sample of 5 seconds allows 8 + 10 + 8 = 26.
double Match::RecordingDeadline() {
    // The sample is heard, then imitated for as long again.
    return context.host.Now() + context.rules.recordingLeadIn + 2 * Current().sound->clip.Length() +
           context.rules.slack;
}

// Holds the player's own resume token, so it must go to that player alone.
Json Match::Snapshot(const Player& player) const {
    Json snapshot{{"code", code},
                  {"resumeToken", player.resumeToken},
                  {"mode", isQuickMatch ? quickMatchMode : "room"},
                  {"rounds", rounds.size()},
                  {"topicId", topicId},
                  {"mySeat", player.number}};
    for (const Player& seated : players) snapshot["seats"].push_back(seated.ToJson());
    return snapshot;
}

Json Match::Totals() const {
    Json totals;
    for (const Player& player : players) totals[SeatKey(player.number)] = player.total;
    return totals;
}

void Match::Send(const Player& player, const Json& envelope) {
    // Skipping null lets RoundLoaded and Resume offer envelopes that have not been announced yet.
    if (player.connection && !envelope.is_null()) context.host.Push(*player.connection, envelope);
}

void Match::SendToListeners(const Json& envelope) {
    for (const Player& player : players) {
        // heardRound is never above roundNumber, so equality picks those who are up to date; the
        // others get the stored envelope when they ask.
        if (player.heardRound == roundNumber) Send(player, envelope);
    }
}

void Match::AnnouncePresence(RoomCommand command, const Player& player) {
    // Leaving the result screen must not rename a player to a bot on the screens of slower clients.
    if (IsFinished() && command == RoomCommand::PlayerDisconnected) return;
    for (const Player& other : players) {
        if (&other != &player) Send(other, BuildEnvelope(command, {{"seat", player.number}}));
    }
}

}  // namespace gabblo
