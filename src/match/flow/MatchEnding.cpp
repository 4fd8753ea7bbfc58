/*
 * Settles the outcome of a match and leads the player to the result popup. The sorted ranking
 * decides the win, which in turn drives the coins, progress, analytics, intro and ad.
 * ShowResultPopup then fills the result with actions bound to MatchExits, so the popup's buttons
 * lead out of the match, while the double reward goes through an ad first.
 */
#include "match/flow/MatchEnding.h"

#include <algorithm>
#include <functional>

#include "ads/AdsManager.h"
#include "base/Log.h"
#include "core/analytics/VoctoAnalytics.h"
#include "core/save/FtueSessionFlow.h"
#include "core/save/LogicAPI.h"
#include "match/data/MenuFlow.h"

namespace gabblo {

Task<> MatchEnding::ShowFinalResult(std::vector<RankingEntry> ranking, MatchBreaks breaks) {
    // Entries that the comparer holds equal keep their incoming order, and BuildRanking lists the
    // player first, so such a tie at the top is a win.
    std::ranges::stable_sort(ranking, RankingEntry::Comparer);
    const bool isWin = !ranking.empty() && ranking.front().IsPlayer;
    const int coins = ClaimFinalCoinReward(isWin);
    CompleteLevel(isWin);
    ReportEnd(isWin);

    co_await PlayIntro(isWin);
    co_await breaks.AskForRating();
    co_await breaks.RunResultAd(isWin);
    ShowResultPopup({.isWin = isWin, .sortedEntries = std::move(ranking), .coinReward = coins});
}

int MatchEnding::GetCoinReward(bool isWin) const {
    if (coinRewardConfig) return coinRewardConfig->GetReward(isWin);
    Log::Warning("GameManager: chưa gán CoinRewardConfig, không cộng coin.");
    return 0;
}

int MatchEnding::ClaimFinalCoinReward(bool isWin) {
    const int coins = GetCoinReward(isWin);
    // The exchange sets the flag and returns its old value, so only the first call pays; later
    // ones still return the amount to show.
    if (!std::exchange(finalCoinRewardClaimed, true)) LogicAPI::ClaimCoin(coins);
    return coins;
}

void MatchEnding::CompleteLevel(bool isWin) const {
    if (session->IsOneVsOne()) return;

    // Read before the result is recorded, because only the change from locked to unlocked requests
    // the unlock screen.
    const bool wereUnlocked = GameProgress::AreExtraModesUnlocked();
    GameProgress::RecordLevelResult(session->SelectedLevelIndex(), isWin);
    if (!wereUnlocked && GameProgress::AreExtraModesUnlocked()) MenuFlow::RequestShowOneVsOneUnlock();
}

void MatchEnding::ReportEnd(bool isWin) const {
    const auto report = session->IsOneVsOne() ? VoctoAnalytics::LogEndLevelOneVsOne : VoctoAnalytics::LogEndLevel;
    report(session->ActiveLevelIndex() + 1, isWin ? 1 : 0);
}

Task<> MatchEnding::PlayIntro(bool isWin) {
    if (!resultIntroFx) {
        Log::Warning("GameManager: ResultIntroFx chưa được gán, chuyển thẳng sang rate/quảng cáo/kết quả.");
        co_return;
    }
    const Signal done;
    resultIntroFx->Play(isWin, done);
    co_await done;
}

void MatchEnding::ShowResultPopup(MatchResult result) {
    if (!popupResult) {
        return Log::Warning("GameManager: Popup result is not assigned, the final ranking will not be shown.");
    }
    if (resultIntroFx) resultIntroFx->Hide();

    // The action gets its own copy of exits; the captured this is needed only while the action is
    // being built.
    const auto leaveBy = [this](void (MatchExits::*way)()) -> Action { return std::bind_front(way, exits); };
    const bool isFirstMatch = FtueSessionFlow::IsFirstMatch();
    // The first match and normal levels offer one way on, to the level select. Only a later
    // one-versus-one match offers next and retry.
    result.singleAction = isFirstMatch || !session->IsOneVsOne();
    if (result.singleAction) {
        result.onNextLevel = leaveBy(&MatchExits::ReturnToLevelSelect);
    } else {
        result.hasNextLevel = HasNextLevel();
        result.onNextLevel = leaveBy(&MatchExits::GoToNextLevel);
        result.onRetry = leaveBy(&MatchExits::RetryLevel);
    }
    if (result.isWin) result.onDoubleReward = std::bind_front(&MatchEnding::RequestDoubleWinReward, this);
    popupResult->Show(std::move(result));

    // With the default of 4, index 3 is the first to get these buttons, as it is level 4.
    if (!isFirstMatch && !session->IsOneVsOne() && session->SelectedLevelIndex() + 1 >= onlineButtonsFromLevel) {
        popupResult->SetOnlineButtons(leaveBy(&MatchExits::OnCustomRoomChosen),
                                      leaveBy(&MatchExits::OnOnlineVersusChosen));
    }
}

// The ad pays one more win reward on top of the one already claimed: if a win pays 50, the total
// becomes 100. Without an ads manager the popup hears at once that no reward is available.
void MatchEnding::RequestDoubleWinReward(Action onRewarded, Action onUnavailable) const {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return onUnavailable();

    // An ad that was watched pays, even if the scene has gone by then.
    const auto reward = [coins = GetCoinReward(true), onRewarded] {
        LogicAPI::ClaimCoin(coins);
        onRewarded();
    };
    ads->ShowRewardVocto(reward, onUnavailable);
}

}  // namespace gabblo
