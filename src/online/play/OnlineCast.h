#pragma once

#include <memory>
#include <set>
#include <vector>

#include "match/flow/RoundSteps.h"
#include "match/result/RankingEntry.h"
#include "online/play/OnlineBotSpawner.h"
#include "online/play/OnlineGameUIManager.h"

namespace gabblo {

/// Who plays in an online match: ties each seat to its character, its HUD row and its place in the ranking.
class OnlineCast : public Component {
public:
    std::shared_ptr<const CharacterAvatarDatabase> avatarDatabase;
    Handle<RoundSteps> steps;
    Handle<OnlineBotSpawner> botSpawner;
    Handle<OnlineGameUIManager> gameUIManager;

    /// Once, from the match's snapshot. Raises `std::runtime_error` for seats that the stage cannot hold.
    void SetUp();
    bool AreVisualsSettled() const { return steps->AreVisualsSettled(*botSpawner); }
    void BindVersusBanner() const;

    /// Its HUD row and its index for `Bot`; -1 for the player's own seat and for one that is not on the stage.
    int RowOf(int seat) const;
    OnlineBotController& Bot(int row) const { return *bots.at(row); }

    /// Switching them off ends their turns.
    void SetOpponentsEnabled(bool enabled) const;

    /// An absent player is shown as a bot. What the seat then plays is up to the server.
    void SetConnected(int seat, bool connected);
    void ApplyPresenceOfSnapshot();

    /// From any data with "totals".
    void ApplyTotals(const Json& data) const;

    /// In the order of the server's ranks.
    std::vector<RankingEntry> BuildRanking(const Json& matchResult) const;

private:
    /// Raises `std::runtime_error` when the match has no such seat.
    static const OnlineSeat& FindSeat(int seat);

    void SetUpHud() const;
    Sprite PlayerAvatar() const;
    std::string ShownName(const OnlineSeat& seat) const;

    std::vector<OnlineSeat> others;                 // by seat number
    std::vector<Handle<OnlineBotController>> bots;  // parallel
    std::set<int> disconnectedSeats;
};

}  // namespace gabblo
