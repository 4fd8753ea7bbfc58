/*
 * Plays each round as a chain of awaited steps that alternates stage work with waits for the
 * server's pushes. Keep files the pushes by round as they come, whatever the stage is doing, so
 * one that is early is found at once when the round task gets to it. currentIndex moves on only
 * when a round's result has been applied, and Keep uses it to turn away pushes for finished
 * rounds. After a break the running task is stopped first, then Interrupt clears the stage, and
 * RewindTo or ResumeAfterRound sets where play goes on.
 */
#include "online/play/OnlineRounds.h"

#include <algorithm>

#include "base/Log.h"
#include "match/data/ItemAt.h"
#include "online/OnlineMatchContext.h"
#include "online/play/RoundPushes.h"
#include "online/play/RoundRequest.h"
#include "online/play/VoiceExchange.h"
#include "protocol/OnlinePayload.h"

namespace gabblo {

using namespace OnlinePayload;
using Context = OnlineMatchContext;

OnlineRounds::OnlineRounds() : pushes(std::make_unique<RoundPushes>()) {}

OnlineRounds::~OnlineRounds() = default;

void OnlineRounds::Keep(RoomCommand command, const Json& data) {
    // With currentIndex at 2 in a match of 5 rounds, a push for round 2 is ignored and one for
    // round 3 is kept.
    pushes->Keep(command, data, currentIndex, Context::Rounds());
}

const Json* OnlineRounds::MatchResultData() const {
    return pushes->matchResult ? &*pushes->matchResult : nullptr;
}

// Rounds count from 1 and currentIndex counts the finished ones, so the next is currentIndex + 1.
// PlayRound moves the index itself, through FinishRound.
Task<> OnlineRounds::RunRounds() {
    while (currentIndex < Context::Rounds()) co_await PlayRound(currentIndex + 1);
}

Task<> OnlineRounds::PlayRound(int round) {
    {
        // The server prepares the round once every seat has said this.
        const Task<RoomError> loaded = RequestForRound(RoomCommand::RoundLoaded, {{"round", round}});
        // The push is awaited, not the answer to the request. Leaving this block drops the
        // request, and with it any sending again.
        co_await Until([&] { return pushes->prepare.contains(round); });
    }
    co_await LoadRoundAudio(GetString(pushes->prepare.at(round), "soundId"));

    gameUIManager->UpdateRound(round, Context::Rounds());
    gameUIManager->ShowWaitingMessage(round);
    co_await Seconds(steps->initialPopupDelay);
    gameUIManager->HideWaitingMessage();
    co_await steps->PresentSample(&roundAudio);

    co_await RecordFlow(round);
    onRecordFlowFinished.Raise();
    roundAudio.Release();
    co_await FinishRound(round);
}

Task<> OnlineRounds::LoadRoundAudio(std::string soundId) {
    if (const SampleInfo* sample = sampleCatalog->FindSample(soundId)) {
        co_await roundAudio.Load(sample->clip, soundDatabase.get());
    }
    // One check covers both an id that the catalog lacks and a load that left no sample.
    if (!CurrentSample()) throw std::runtime_error("[OnlinePlay] Không có mẫu " + soundId);
}

Task<> OnlineRounds::RecordFlow(int round) {
    co_await steps->PrepareTake(CurrentSample());
    // No take becomes null, which SubmitRecording accepts: it logs the reason and sends nothing.
    const AudioClipPtr take = (co_await steps->RecordTake(CurrentSample())).value_or(nullptr);
    {
        // Once the round is revealed, a take that is still held back no longer counts.
        const Task<> submitting = VoiceExchange::SubmitRecording(round, take);
        co_await steps->CloseRecordPopup();
        // The reveal may have come while the popup was closing, and then there is nobody left to
        // wait for.
        if (!pushes->reveal.contains(round)) gameUIManager->ShowWaitingOthersMessage();
        co_await Until([&] { return pushes->reveal.contains(round); });
    }
    gameUIManager->HideWaitingMessage();
    co_await steps->ReturnToStage();
    co_await PlayTurns(round, take != nullptr);
    gameUIManager->ClearSpeaker(false);
}

Task<> OnlineRounds::PlayTurns(int round, bool hasTake) {
    // A copy, because another reveal for this round would replace the stored one while the turns
    // are still playing.
    const Json reveal = pushes->reveal.at(round);
    std::vector<OnlineSeat> seats = Context::Seats();
    // Turns go by seat number, whatever order the context lists the seats in.
    std::ranges::sort(seats, {}, &OnlineSeat::seat);

    for (const OnlineSeat& entry : seats) {
        if (entry.seat == Context::MySeat()) {
            // The player hears their own recording, but only if the others could hear it too.
            const bool serverHoldsTake = hasTake && VoiceExchange::DecodeVoice(reveal, entry.seat);
            co_await steps->PlayPlayerTurn(serverHoldsTake, GetSeatInt(reveal, "scores", entry.seat));
        } else if (cast->RowOf(entry.seat) >= 0) {
            co_await PlayOtherTurn(round, entry.seat, &reveal);
        }
    }
}

Task<> OnlineRounds::PlayOtherTurn(int round, int seat, const Json* reveal) {
    OnlineBotController::Turn turn{.fallbackClip = CurrentSample(), .score = GetSeatInt(*reveal, "scores", seat)};
    // A seat without a botClip entry is voiced from the reveal, and is played silent if that has
    // no voice. A seat with an entry names one of the round's bot clips by index; if the index
    // finds none, voiceClip stays unset and only the fallback clip is given.
    if (!GetDict(*reveal, "botClip").contains(SeatKey(seat))) {
        turn.voiceClip = DecodePlayerVoice(round, seat, *reveal);
        turn.silentWhenNoVoice = true;
    } else if (const AudioClipPtr* clip = ItemAt(roundAudio.BotClips(), GetSeatInt(*reveal, "botClip", seat, -1))) {
        turn.voiceClip = *clip;
    }

    const int row = cast->RowOf(seat);
    gameUIManager->SetSpeaker(row, false);
    const auto addScore = [hud = gameUIManager, row](int score) { hud->AddBotScore(row, score); };
    co_await cast->Bot(row).PlayTurn(turn, steps->popupScore, addScore);
}

AudioClipPtr OnlineRounds::DecodePlayerVoice(int round, int seat, const Json& reveal) const {
    AudioClipPtr voice = VoiceExchange::DecodeVoice(reveal, seat);
    if (voice) {
        Log::Info("[OnlinePlay] Round {0} ghế {1} phát giọng {2:.1f} s @ {3} Hz", round, seat, voice->Length(),
                  voice->frequency);
    } else {
        Log::Warning("[OnlinePlay] Round {} ghế {} không có giọng, diễn im lặng", round, seat);
    }
    return voice;
}

Task<> OnlineRounds::FinishRound(int round) {
    co_await Until([&] { return pushes->result.contains(round); });
    // The totals are read from the stored result, so this must come before Forget erases it.
    cast->ApplyTotals(pushes->result.at(round));
    pushes->Forget(round);
    // From here on Keep ignores pushes for this round, so a repeated result is not stored again.
    currentIndex = round;
}

void OnlineRounds::Interrupt() {
    cast->SetOpponentsEnabled(false);
    steps->Interrupt();
    steps->versusIntro->SetActive(false);
    gameUIManager->ClearSpeaker(false);
    gameUIManager->SetScoreAreaVisible(true);
    roundAudio.Release();
}

void OnlineRounds::RewindTo(int round) {
    // A result already held for this round survives, so that ResumeAfterRound can finish without
    // waiting for another.
    pushes->ForgetInterrupted(round);
    // Round 3 gives index 2, so RunRounds plays round 3 next. Round 0 is treated as round 1 and
    // gives index 0.
    currentIndex = std::max(round, 1) - 1;
}

Task<> OnlineRounds::ResumeAfterRound(int round) {
    // A result that has been applied is not kept a second time, so it must not be waited for.
    if (round <= currentIndex) co_return;

    // This can also skip forward: with one round finished and the server at round 3, the index
    // goes to 2, and then to 3 once the result is applied.
    RewindTo(round);
    co_await FinishRound(round);
}

}  // namespace gabblo
