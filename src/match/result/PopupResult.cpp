/*
 * Fills the result screen from one MatchResult and runs its buttons. Show and Hide both go through
 * EndShowing, which cancels what the previous showing left running: the delayed next button, the
 * ranking's scroll and, through showVersion, the answer to a double reward request. That offer
 * moves from Offered to Pending, then to Granted, or back to Offered if no reward came.
 */
#include "match/result/PopupResult.h"

#include <fmt/core.h>

#include "ads/layout/PopupSafeFit.h"
#include "base/Log.h"
#include "ui/widgets/EffectButton.h"

namespace gabblo {
namespace {

std::string CoinText(std::int64_t coins) {
    return fmt::format("+{0}", coins);
}

void Offer(EasyButton& button, Action action) {
    // The test has to come before the move, which may leave the action empty.
    button.SetActive(action != nullptr);
    button.ActClick = std::move(action);
}

}  // namespace

void PopupResult::OnCreate() {
    if (!audioSource) audioSource = Owner().Get<AudioSource>();
    if (!winFx && !winContent) Log::Warning("PopupResult: winFx and winContent are missing, a win plays no effects.");
    // winContent is searched only if winFx yields no particle systems, and neither is if winVfx
    // was filled beforehand. Inactive objects count because ShowOutcome hides both roots after a
    // loss.
    for (const Object* root : {winFx.Get(), winContent.Get()}) {
        if (!winVfx.empty() || !root) continue;
        for (auto* effect : root->GetAllInChildren<ParticleSystem>(Search::IncludeInactive))
            winVfx.emplace_back(effect);
    }
    // A loss overwrites the button's text, so the designed one is kept for the next win.
    designedRetryText = retryButton->Text();
    doubleRewardButton->ActClick = [this] { RequestDoubleReward(); };
}

void PopupResult::Show(MatchResult shown) {
    Init();
    EndShowing();
    result = std::move(shown);

    ShowOutcome();
    ShowRewards();
    ranking->Show(result.sortedEntries, result.isWin);
    // Drops the online actions of the previous showing, which is why SetOnlineButtons must follow
    // Show.
    SetOnlineButtons({}, {});
    ShowLeavingButtons();
    audioSource->PlayOneShot(result.isWin ? winClip : loseClip);
    safeFit->Fit();
}

void PopupResult::Hide() {
    EndShowing();
    Popup::Hide();
}

void PopupResult::EndShowing() {
    // Each answer carries the number of the showing that asked, so raising it makes older ones
    // void in EndDoubling.
    ++showVersion;
    doubling = Doubling::Offered;
    reveal.Kill();
    ranking->CancelFocus();
}

void PopupResult::SetOnlineButtons(Action onCustomRoom, Action onOneVsOne) {
    Offer(*btnCustomRoom, std::move(onCustomRoom));
    Offer(*btnOnevsOne, std::move(onOneVsOne));
}

void PopupResult::ShowOutcome() {
    for (const auto& [shown, isShown] :
         {std::pair(winContent, result.isWin), std::pair(winFx, result.isWin), std::pair(loseContent, !result.isWin)}) {
        if (shown) shown->SetActive(isShown);
    }
    if (!result.isWin) return;

    for (ParticleSystem* effect : winVfx) {
        if (!effect) continue;
        effect->SetActive(true);
        effect->Play();
    }
}

void PopupResult::ShowRewards() {
    const bool pays = result.coinReward > 0;
    winReward->SetActive(pays && result.isWin);
    loseReward->SetActive(pays && !result.isWin);
    winRewardText->text = loseRewardText->text = CoinText(result.coinReward);

    doubleRewardButton->SetActive(pays && result.isWin && result.onDoubleReward);
    doubleRewardButton->SetDisable(false);
    // The factor is 64-bit because twice a large reward, such as 1,500,000,000, does not fit in a
    // 32-bit int.
    doubleRewardButton->SetText(CoinText(2LL * result.coinReward));
}

void PopupResult::ShowLeavingButtons() {
    nextLevelButton->SetText(result.singleAction ? "NEXT LEVEL" : result.hasNextLevel ? "Next Level" : "Menu");
    nextLevelButton->ActClick = result.onNextLevel;
    // After a win the button waits for the reveal. After a loss it shows at once, unless
    // singleAction leaves only the retry button, which then runs onNextLevel.
    nextLevelButton->SetActive(!result.isWin && !result.singleAction);

    retryButton->SetText(result.isWin ? designedRetryText : "CONTINUE");
    retryButton->ActClick = result.singleAction ? result.onNextLevel : result.onRetry;
    retryButton->SetActive(!result.isWin || !result.singleAction);

    if (result.isWin) reveal = Tweens::After(Owner(), winActionDelay, [this] { RevealNextButton(); }).Unscaled();
}

void PopupResult::RevealNextButton() {
    nextLevelButton->SetActive(true);
    if (auto* effect = nextLevelButton->Owner().Get<EffectButton>()) effect->PlayAppearThenPulse();
}

void PopupResult::RequestDoubleReward() {
    if (!result.onDoubleReward || doubling != Doubling::Offered) return;

    // Set before the request, or an answer given during the call would be overwritten.
    doubling = Doubling::Pending;
    doubleRewardButton->SetDisable(true);
    const auto answer = [this](bool rewarded) -> Action {
        return Guard([this, version = showVersion, rewarded] { EndDoubling(version, rewarded); });
    };
    Invoke(result.onDoubleReward, answer(true), answer(false));
}

void PopupResult::EndDoubling(int version, bool rewarded) {
    // A grant is final, so a second answer cannot run onNextLevel again.
    if (version != showVersion || doubling == Doubling::Granted) return;

    doubling = rewarded ? Doubling::Granted : Doubling::Offered;
    doubleRewardButton->SetDisable(rewarded);
    if (!rewarded) return;

    winRewardText->text = CoinText(2LL * result.coinReward);
    Invoke(result.onNextLevel);
}

}  // namespace gabblo
