#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "match/data/CoinRewardConfig.h"
#include "match/effects/ResultIntroFx.h"
#include "match/flow/MatchBreaks.h"
#include "match/flow/MatchExits.h"
#include "match/result/PopupResult.h"

namespace gabblo {

/// What follows the last round of a single-player match: coins, progress, the intro, the breaks and the result screen.
class MatchEnding : public Component {
public:
    std::shared_ptr<GameSession> session;
    std::optional<CoinRewardConfig> coinRewardConfig;  ///< none pays nothing
    int onlineButtonsFromLevel = 4;                    ///< a level number
    Handle<ResultIntroFx> resultIntroFx;
    Handle<MatchExits> exits;
    Handle<PopupResult> popupResult;

    /// Coins and progress are saved before its first wait, whatever the player does next. It ends as the result screen
    /// opens.
    Task<> ShowFinalResult(std::vector<RankingEntry> ranking, MatchBreaks breaks);

private:
    // The list wraps around, so even its last entry has a next one.
    bool HasNextLevel() const { return session->LevelCount() > 0; }
    int GetCoinReward(bool isWin) const;
    int ClaimFinalCoinReward(bool isWin);
    void CompleteLevel(bool isWin) const;
    void ReportEnd(bool isWin) const;
    Task<> PlayIntro(bool isWin);
    void ShowResultPopup(MatchResult result);
    void RequestDoubleWinReward(Action onRewarded, Action onUnavailable) const;

    bool finalCoinRewardClaimed = false;
};

}  // namespace gabblo
