#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "fakenet/RoomPlayer.h"
#include "game/GameHost.h"
#include "game/MatchDriver.h"
#include "protocol/RoomCommand.h"

namespace gabblo {

/// The game with its real menu and online match, and the room server in memory. Whatever does not come about in time
/// raises.
class OnlineHost : public GameHost {
public:
    /// A player who has a name and may play online.
    OnlineHost();

    /// Boots to the home screen.
    void Open();

    /// Through the home screen, with filling on; returns once the lobby shows the room.
    std::string CreateRoom(int seats);

    /// From the home screen: hosts a room of two that the guest joins, and starts its match.
    void StartDuel(RoomPlayer& guest);

    /// From now on every take is what `voice` says of the round's sample.
    void Speak(MatchDriver::Voice voice = MatchDriver::Voice::Good);

    /// Runs until the result screen is open, closing ads on the way.
    void PlayToResult(MatchDriver::Voice voice = MatchDriver::Voice::Good);

    /// A button that a tap would reach, and that is not disabled.
    bool CanPress(const std::string& path) const;

    /// The home screen can be used, and nothing is left of the match.
    void ExpectBackHome();

    void WaitUntil(const std::function<bool()>& condition, const std::string& failure, float seconds = 120);
    void WaitFor(const std::string& path);
    void WaitForText(const std::string& text);

    struct Push {
        RoomCommand command;
        Json data;
        double at;  ///< on the virtual clock
    };

    /// What the server pushed to the game, and what the game sent, over all its connections, in order.
    const std::vector<Push>& Pushes() const { return pushes; }
    /// At least that many seconds ago.
    bool Received(RoomCommand command, int round, double secondsAgo = 0) const;
    bool Sent(RoomCommand command, int round) const;
    Json LastPush(RoomCommand command) const;

    /// Of analytics.
    int CountEvents(const std::string& name) const;

    using RankedRows = std::vector<std::pair<std::string, int>>;

    /// The names and scores of the result screen, top first.
    RankedRows Ranking() const;

    /// What the guest was told, with the names as the game shows them.
    static RankedRows RankingOf(const RoomPlayer& guest);

    FakeConnection& Server() const { return network.LastConnection(); }

private:
    std::vector<Push> pushes;
    Subscription listening;
};

}  // namespace gabblo
