#pragma once

#include <map>

#include "protocol/RoomCommand.h"

namespace gabblo {

/// A server's limits and deadlines. Times are in seconds.
struct RoomRules {
    int maxRooms = 10000;          ///< 10 to 25 MB of lobbies; a match in play holds its voices besides
    double requestsPerSecond = 5;  ///< for each connection, once its burst is spent
    double requestBurst = 40;
    /// For all the connections of an address together: four players' worth.
    double requestsPerSecondPerAddress = 20;
    double requestBurstPerAddress = 160;
    /// What a request spends of each bucket that it spends: its share of the server's time, in cheap requests of some
    /// 55 us (docs/protocol.md says how that was measured). One not named costs one.
    std::map<RoomCommand, double> requestCosts{{RoomCommand::Resume, 2}};
    /// A seat's own resumes, whoever asks: far more than a player who has lost its connection needs.
    double resumesPerSecondPerSeat = 1;
    double resumeBurstPerSeat = 3;

    // What one address may hold, whatever its number of connections.
    int maxRoomsPerAddress = 8;  ///< lobbies, searches and matches, counted together
    /// Joins and resumes that find nothing, which are how a code or a token would be guessed.
    double guessesPerSecond = 10.0 / 60;
    double guessBurst = 10;
    /// Takes waiting to be scored or being scored, which the scorers serve by address in turn: two full rooms' worth.
    int takesWaitingPerAddress = 8;
    /// What an address's takes have had of the scorers counts half as much this many seconds later: a few rounds, so
    /// that a household's takes go before those of an address that keeps the scorers busy, idle as it is between
    /// rounds.
    double scoringHalfLife = 60;

    double idleRoom = 600;  ///< until an untouched lobby closes, or a finished match is forgotten
    double quickMatchWait = 8;
    double fillStep = 0.8;      ///< between bots taking their seats
    double resumeWindow = 120;  ///< how long a match outlives its last connection

    // The client never gives up waiting, so these end every round. Each is what a normal client needs; `slack` is
    // added once to every deadline.
    double slack = 8;
    double sceneLoad = 10;
    double versusIntro = 16;     ///< a quick match's popup and banner
    double recordingLeadIn = 8;  ///< get-ready text, pauses and countdown, besides hearing and imitating the sample
    double turn = 7;             ///< one seat's walks and score, besides its voice

    /// The least that a turn takes besides the take it plays. The match result is held back this long for each seat,
    /// and each take's length, because a client that has it no longer resumes.
    double shortestTurn = 3.5;

    double CostOf(RoomCommand command) const {
        const auto cost = requestCosts.find(command);
        return cost == requestCosts.end() ? 1 : cost->second;
    }
};

}  // namespace gabblo
