#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "match/result/RankingTable.h"
#include "ui/popups/Popup.h"

namespace gabblo {

class PopupSafeFit;

/// What the result screen shows, and what its buttons do.
struct MatchResult {
    /// Must call exactly one of the two when the attempt has ended.
    using RewardRequest = std::function<void(Action onRewarded, Action onUnavailable)>;

    bool isWin = false;
    std::vector<RankingEntry> sortedEntries;
    bool hasNextLevel = false;
    Action onNextLevel;
    Action onRetry;
    bool singleAction = false;  ///< one button, which runs `onNextLevel` after a win and a loss alike
    int coinReward = 0;
    RewardRequest onDoubleReward;  ///< none offers no doubling
};

/// The end of a match: the ranking, the coins, and the ways out. It runs on real time.
class PopupResult : public Popup {
public:
    Handle<Object> winContent, loseContent;
    Handle<Object> winFx;
    std::vector<Handle<ParticleSystem>> winVfx;  ///< none: all under `winFx`, or else all under `winContent`
    Handle<PopupSafeFit> safeFit;
    Handle<RankingTable> ranking;

    Handle<Object> winReward, loseReward;
    Handle<Label> winRewardText, loseRewardText;
    Handle<EasyButton> doubleRewardButton;

    Handle<EasyButton> nextLevelButton, retryButton;
    float winActionDelay = 2.5f;  ///< before the next button shows after a win
    Handle<EasyButton> btnCustomRoom, btnOnevsOne;

    Handle<AudioSource> audioSource;  ///< none: the one on its object
    AudioClipPtr winClip, loseClip;

    void Show(MatchResult shown);
    void Hide() override;

    /// After `Show`. An empty action hides its button.
    void SetOnlineButtons(Action onCustomRoom, Action onOneVsOne);

protected:
    void OnCreate() override;

private:
    enum class Doubling { Offered, Pending, Granted };

    void EndShowing();
    void ShowOutcome();
    void ShowRewards();
    void ShowLeavingButtons();
    void RevealNextButton();
    void RequestDoubleReward();
    void EndDoubling(int version, bool rewarded);

    MatchResult result;
    int showVersion = 0;  // tells the answers that belong to an earlier showing
    Doubling doubling = Doubling::Offered;
    Tween reveal;
    std::string designedRetryText;
};

}  // namespace gabblo
