/*
 * Runs a round as separate awaitable steps over one shared camera, HUD, recorder and set of
 * popups. PrepareTake leaves popupPlayerRecord open for RecordTake, which draws the live take into
 * it, and CloseRecordPopup hides it. PresentSample and PrepareTake hide the score area, and
 * ReturnToStage shows it again. PlayPlayerTurn hands the walk, the speech and the score to
 * PlaySpeakerTurn.
 */
#include "match/flow/RoundSteps.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "match/flow/SpeakerTurn.h"
#include "voice/VoiceScorer.h"

namespace gabblo {

void RoundSteps::ShowRoom(bool halloween) {
    roomHalloween->SetActive(halloween);
    roomNormal->SetActive(!halloween);
}

void RoundSteps::DressPlayer(const std::string& modelName) {
    playerModel->ApplyModelName(modelName);
    playerModel->ApplySkin(false);
}

bool RoundSteps::AreVisualsSettled(const OpponentSpawner& opponents) const {
    // A null bot counts as settled, so an empty slot cannot hold up the wait. With no bots at all,
    // the player's model alone decides.
    const auto settled = [](const Opponent* bot) { return !bot || bot->IsVisualSettled(); };
    return playerModel->IsVisualSettled() && std::ranges::all_of(opponents.SpawnedBots(), settled);
}

Task<> RoundSteps::PresentSample(const RoundAudio* round) {
    hud->SetScoreAreaVisible(false);
    // The step plays the round it is given, once: opening must not start the director's round as well.
    const bool playsOnShow = std::exchange(popupSoundSample->playOnShow, false);
    popupSoundSample->Init();
    // Put back before anything is awaited, so a step stopped during playback cannot leave the flag
    // off.
    popupSoundSample->playOnShow = playsOnShow;
    popupSoundSample->ShowSample(*round);
    if (round->Sample()) Log::Info("Round sample: {} ({})", round->DisplayName(), round->Sample()->name);
    co_await popupSoundSample->WaitForPlayback();
    co_await Seconds(popupCloseDelay);
    popupSoundSample->Hide();
}

Task<> RoundSteps::PrepareTake(AudioClipPtr sample) {
    hud->SetScoreAreaVisible(false);
    co_await camera->MoveToCloseUp();
    popupPlayerRecord->Init();
    popupPlayerRecord->ShowSampleWaveform(sample);
    co_await popupPlayerRecord->RunCountdown(countdownSeconds);
}

Task<std::optional<AudioClipPtr>> RoundSteps::RecordTake(AudioClipPtr sample) {
    // The recorder is heard only while this step lasts, and may speak within the call that starts it.
    const Handle<PopupPlayerRecord> popup = popupPlayerRecord;
    // Declared before the subscriptions, whose handlers refer to it, so it is destroyed after
    // them.
    std::optional<AudioClipPtr> take;
    const Subscription started = voiceManager->RecordingStarted.Subscribe(
        [&](const AudioClipPtr&, int barCount) { popup->StartPlayerWaveform(barCount); });
    const Subscription bars = voiceManager->RecordingBar.Subscribe(
        [&](int barIndex, float level) { popup->PushPlayerWaveformBar(barIndex, level); });
    const Subscription finished = voiceManager->RecordingFinished.Subscribe([&](AudioClipPtr clip) {
        take = std::move(clip);
        popup->ShowPlayerWaveform();
    });

    // A sample of 4.5 seconds gives a take of 4.5 seconds. The popup's own bar count is passed so
    // that the bars reported match the ones it can draw.
    if (voiceManager->RecordPlayerVoice(TakeSeconds(sample), popup->BarCount())) {
        // A null clip also counts as a value, so a failed microphone ends this wait too.
        co_await Until([&] { return take.has_value(); });
    }
    // Two checks: `take` is empty when the recorder refused, and `*take` is null when the
    // microphone failed.
    if (take && *take) TellIfTooQuiet(**take);
    co_return take;
}

void RoundSteps::TellIfTooQuiet(const AudioClip& take) {
    // The waveform is drawn to its own peak, so a quiet microphone looks fine on screen.
    if (toldOfAQuietTake || !VoiceScorer::IsBelowVoiceLevel(take)) return;
    // Set only when the message is really logged, so takes that are loud enough leave the check
    // armed.
    toldOfAQuietTake = true;
    Log::Info(
        "GameManager: The take was below the level that counts as a voice, so it scored 0. If the player spoke, the "
        "microphone's input level is too low: raise it in the system's sound settings.");
}

Task<> RoundSteps::CloseRecordPopup() {
    co_await Seconds(recordPopupCloseDelay);
    popupPlayerRecord->Hide();
}

Task<> RoundSteps::ReturnToStage() {
    hud->SetScoreAreaVisible(true);
    co_await camera->MoveBack();
}

// Not a coroutine itself: the highlight switches at the call, and the rest runs in the task that
// is returned.
Task<> RoundSteps::PlayPlayerTurn(bool playTake, std::optional<int> score) {
    hud->SetSpeaker(MatchHud::PlayerSpeakerIndex, true);
    return PlaySpeakerTurn({.movement = playerMovement,
                            .model = playerModel,
                            .speak = [this, playTake] { return SpeakTake(playTake); },
                            .score = score,
                            .popupScore = popupScore,
                            .onScoreDisplayed = [this](int shown) { hud->AddPlayerScore(shown); }});
}

Task<> RoundSteps::SpeakTake(bool playTake) {
    // Without a take to play, speaking ends at once and the turn goes straight on to the score.
    if (!playTake) co_return;
    voiceManager->PlayRecordedVoice();
    co_await Until([this] { return !voiceManager->IsPlaying(); });
}

void RoundSteps::Interrupt() {
    hud->HideWaitingMessage();
    camera->MoveBack();
    playerMovement->ReturnToInitialPosition();

    // Switching the recorder off abandons its take.
    voiceManager->SetEnabled(false);
    voiceManager->Owner().Get<AudioSource>()->Stop();
    voiceManager->SetEnabled(true);

    // The popups are needed only from the first round on, so an interruption before that may find
    // some of them null.
    for (Popup* popup : std::initializer_list<Popup*>{popupSoundSample, popupPlayerRecord, popupScore}) {
        if (popup) popup->SetActive(false);
    }
}

}  // namespace gabblo
