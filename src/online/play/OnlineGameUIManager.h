#pragma once

#include <span>

#include "match/hud/MatchHud.h"

namespace gabblo {

/// The HUD of the online match.
class OnlineGameUIManager : public MatchHud {
public:
    OnlineGameUIManager() : MatchHud("[OnlinePlay] ") {}

    void ShowWaitingOthersMessage() { ShowMessage("Waiting For Other Players..."); }

    /// The server's word replaces what the turns added up. `botTotals` is in row order.
    void SetTotals(int playerTotal, std::span<const int> botTotals);

    // The row takes its opponent's present name, and stays dimmed while it is disconnected.
    void MarkDisconnected(int botIndex) { Mark(botIndex, true); }
    void MarkReconnected(int botIndex) { Mark(botIndex, false); }

protected:
    void OnCreate() override;
    void WarnOfMissingPlayerRow() const override;

private:
    void Mark(int botIndex, bool disconnected);
};

}  // namespace gabblo
