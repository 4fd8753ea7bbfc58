/*
 * Stages the versus screen as one coroutine: the opponent's card rolls, the row rises, a topic is
 * picked, and a short hold follows before the ready action. The steps read the shared setup as
 * they go, which lets SetOpponent supply the opponent and topic while the roll is already running.
 */
#include "menu/matchmaking/VersusPopup.h"

#include "base/Log.h"
#include "base/Random.h"
#include "core/audio/VoctoAudio.h"
#include "engine/flow/Time.h"

namespace gabblo {

void VersusPopup::OnCreate() {
    if (!panel) Log::Warning("VersusPopup: chưa gán Panel.");
    // Taken before any rise has moved the row, so that Show can put it back for each new showing.
    originalVersusPosition = versusRow->rect.anchoredPosition;
    StagedPopup::OnCreate();
}

void VersusPopup::Show(Setup newSetup) {
    setup = std::move(newSetup);
    // The actions are moved out, so setup keeps no copy of them. Open also stops an earlier
    // sequence before the widgets below are reset.
    Open(std::exchange(setup.onReady, {}), std::exchange(setup.onCancelled, {}));

    versusRow->rect.anchoredPosition = originalVersusPosition;
    topicRow->Clear();
    topicRowCanvasGroup->alpha = 0;
    topicNameText->text.clear();
    cancelButton->SetActive(setup.allowCancel);
    cancelButton->SetDisable(!setup.allowCancel);
    Play(Sequence());
}

// Call it after Show, which overwrites the whole setup. The roll loop sees the cleared flag after
// its current interval, and still lasts at least botSpinDuration.
void VersusPopup::SetOpponent(Contender opponent, int winnerTopicIndex) {
    setup.opponent = std::move(opponent);
    setup.winnerTopicIndex = winnerTopicIndex;
    setup.waitForOpponent = false;
}

Task<> VersusPopup::Sequence() {
    playerSlot->SetContent(setup.player.name, setup.player.avatar);
    playerSlot->Settle();
    co_await RollOpponent();
    co_await RealSeconds(riseDelay);
    co_await Rise();
    co_await ChooseTopic();
    cancelButton->SetDisable(true);
    co_await RealSeconds(topicRevealHold);
}

Task<> VersusPopup::RollOpponent() {
    const double earliestStop = Time::Unscaled() + botSpinDuration;
    // A copy, so rolling leaves the real opponent untouched. If a roll list is empty, that half of
    // the card keeps the value from setup.
    Contender shown = setup.opponent;
    do {
        if (!setup.rollNames.empty()) shown.name = Random::Pick(setup.rollNames);
        if (!setup.rollAvatars.empty()) shown.avatar = Random::Pick(setup.rollAvatars);
        botSlot->SetContent(shown.name, shown.avatar);
        co_await RealSeconds(botRollInterval);
    } while (Time::Unscaled() < earliestStop || setup.waitForOpponent);

    // Read from setup again, since SetOpponent may have replaced the opponent during the loop.
    botSlot->SetContent(setup.opponent.name, setup.opponent.avatar);
    botSlot->Settle();
    VoctoAudio::PlayUITap();
}

Task<> VersusPopup::Rise() {
    activeTween =
        Tweens::Sequence(Owner())
            .Append(Tweens::To(Owner(), versusRow->rect.anchoredPosition.y, raisedY, riseDuration).SetEase(riseEase))
            .Join(Tweens::To(Owner(), topicRowCanvasGroup->alpha, 1, riseDuration))
            .Unscaled();
    co_await activeTween;
}

Task<> VersusPopup::ChooseTopic() {
    const int winner = setup.winnerTopicIndex;
    // A bad index skips the topic but doesn't end the sequence, so the ready action still follows.
    if (!ItemAt(setup.topics, winner)) {
        Log::Warning("VersusPopup: danh sách topic hoặc index thắng không hợp lệ.");
        co_return;
    }
    // With a single topic, or with spinning turned off, the name appears at once.
    if (setup.spinTopic && setup.topics.size() > 1) co_await topicRow->Spin(setup.topics, winner);
    topicNameText->text = setup.topics[winner].displayName;
    VoctoAudio::PlayUITap();
}

}  // namespace gabblo
