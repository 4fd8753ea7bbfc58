#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "protocol/RoomCommand.h"
#include "protocol/RoomError.h"
#include "server/RateLimiter.h"
#include "server/rooms/Seat.h"

namespace gabblo {

/// The rounds of one room, from `MatchStart` until it is forgotten. Operations that name a connection expect one
/// that is seated here.
///
/// A player hears of a round only after asking for it with `RoundLoaded`, and then hears all of it, however late.
/// That way no push is lost on a client whose scene is not up yet.
class Match : public std::enable_shared_from_this<Match> {
public:
    struct Setup {
        std::string code;
        std::vector<Seat> seats;
        int rounds = 3;
        bool isQuickMatch = false;
    };

    /// Announces the match to its players.
    Match(const RoomContext& context, Setup setup);

    RoomError RoundLoaded(ConnectionId connection, int round);

    /// `onDone` is called once, when the take has been refused or scored.
    void Submit(ConnectionId connection, int round, std::vector<std::uint8_t> clip,
                std::function<void(RoomError)> onDone);

    /// The seat waits for its player to resume.
    void Disconnect(ConnectionId connection);
    /// The seat is given up for good.
    void Leave(ConnectionId connection);

    bool MayResume(int seat, std::string_view token) const;
    /// Takes one of the seat's own resumes, `RoomRules::resumesPerSecondPerSeat`: false when it has none left.
    bool TakeResume(int seat);
    std::optional<ConnectionId> ConnectionAt(int seat) { return At(seat)->connection; }

    /// Seats a connection that `MayResume` in a seat that has none, or answers the seat's own connection asking again
    /// without a word to the others, and returns the snapshot for its acknowledgement.
    Json Resume(ConnectionId connection, int seat);

    /// Applies the deadlines.
    void Tick();
    /// When `Tick` next has something to do or the match may be forgotten, on the host's clock, as long as nothing
    /// else changes the match; infinity while a take is scored, whose score ticks the match itself.
    double NextTick() const;

    bool IsFinished() const { return phase == Phase::Finished; }
    /// The addresses of players who are connected here or may still resume, once for each such player.
    std::vector<std::string> Holders() const;
    /// Those of its players who are connected.
    std::vector<ConnectionId> Connections() const;
    /// Whether a player from `address` was seated here, whether or not they are still.
    bool HasSeatFrom(std::string_view address) const;
    bool CanBeForgotten() const;
    /// Connections that would wait for ever on a forgotten match.
    std::vector<ConnectionId> Stragglers() const;

private:
    enum class Phase { Loading, Recording, LastTurns, Finished };

    /// Where a seat stands in the round in play. Nobody waits for one that is `Absent`, and a bot plays it.
    enum class Step { Absent, Loading, Recording, Scoring, Done };

    struct Attempt {
        Step step = Step::Absent;
        bool wasGivenMoreTime = false;
        std::string clip;  ///< Base64; empty without a take
        TakeScore score;
    };

    struct Player : Seat {
        std::string resumeToken;
        int heardRound = 0;  ///< the latest round whose pushes it gets
        int total = 0;
        Attempt attempt;
        RateLimiter resumes;
    };

    struct Round {
        const RoomContent::Sound* sound;
        Json prepare, reveal, result;  ///< envelopes; null until announced
    };

    void PickSounds(int count);
    /// Everyone may have loaded it within `secondsToLoad`, and nobody within `leastToLoad`, before which it waits.
    void BeginRound(double secondsToLoad, double leastToLoad);
    void BeginRecording();
    void GiveMoreTime(Player& player);
    void FinishRound();
    /// How long the clients will take to play the turns out, and the least that they can.
    struct Turns {
        double usual = 0;
        double least = 0;
    };
    Turns Reveal();
    void Finish();

    Player& PlayerOf(ConnectionId connection);
    Player* At(int seat);
    const Player* At(int seat) const;
    Round& Current() { return rounds[roundNumber - 1]; }
    bool IsPlayingRound() const { return phase == Phase::Loading || phase == Phase::Recording; }
    bool Anyone(Step step) const;
    /// Whether the phase ends before its deadline, because nobody is left to wait for.
    bool EndsEarly() const;
    /// Whether the round waits for a take to be scored, whatever its deadline.
    bool AwaitsScore() const { return phase == Phase::Recording && Anyone(Step::Scoring); }
    double RecordingDeadline();
    Json Snapshot(const Player& player) const;
    Json Totals() const;

    void Send(const Player& player, const Json& envelope);
    void SendToListeners(const Json& envelope);
    void AnnouncePresence(RoomCommand command, const Player& player);

    const RoomContext& context;
    const std::string code;
    const bool isQuickMatch;
    std::string topicId;
    std::vector<Player> players;
    std::vector<Round> rounds;
    int roundNumber = 0;
    Phase phase = Phase::Loading;
    double deadline = 0;  ///< of the phase
    double soonest = 0;   ///< before which the phase ends only at its deadline
    double lastDisconnectAt = 0;
    Json matchResult;  ///< envelope; null until announced
};

}  // namespace gabblo
