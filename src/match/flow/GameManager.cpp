/*
 * Runs a match as a chain of coroutines. OnCreate sets the stage, and OnStart launches SetUp,
 * which obtains popups, level and bots before it starts the rounds as roundsRoutine. Each round
 * loads and presents a sample, records and scores the player, and gives the bots their turns;
 * after the last one the ranking goes to the ending. The steps share currentIndex, roundAudio and
 * bots. Leaving the match stops roundsRoutine and sets hasLeft, which work outside that routine
 * has to check for itself.
 */
#include "match/flow/GameManager.h"

#include <utility>

#include "ads/AdsManager.h"
#include "base/Log.h"
#include "core/analytics/VoctoAnalytics.h"
#include "core/save/GameSettings.h"
#include "match/bots/BotVoiceMixerRuntime.h"
#include "match/data/Shuffles.h"
#include "match/popups/PopupBackHome.h"
#include "ui/overlays/LoadingManager.h"
#include "ui/popups/ManagerPopup.h"
#include "voice/VoiceScorer.h"

namespace gabblo {
namespace {

// One for each bot; all null when the round has no recorded voices.
std::vector<AudioClipPtr> BuildBotVoiceAssignment(const std::vector<AudioClipPtr>& clips, std::size_t botCount) {
    std::vector<AudioClipPtr> voices = Deal(clips, static_cast<int>(botCount));
    // Padding with nulls gives each bot an entry, which PlayBotTurns relies on when it indexes the
    // voices by bot.
    voices.resize(botCount);
    return voices;
}

}  // namespace

void GameManager::OnCreate() {
    SceneSingleton::OnCreate();
    // Only the singleton's instance sets the stage. OnStart and OnDestroy repeat the check, so
    // another copy neither runs a match nor releases the level in use.
    if (!IsInstance()) return;

    level = session->SelectedLevel();
    steps->versusIntro->SetActive(session->IsOneVsOne());
    steps->ShowRoom(CurrentLevelNumber() <= HalloweenLastLevel);
    steps->DressPlayer(CharacterAvatarDatabase::ResolvePlayerModelName());

    // Or the match would go on behind the loading overlay, into a take, an ad or its reward.
    leaving = exits->Leaving.Subscribe([this] {
        hasLeft = true;
        StopRounds();
    });
}

void GameManager::OnStart() {
    if (IsInstance()) Run(SetUp());
}

void GameManager::OnDestroy() {
    if (!IsInstance()) return;
    BotVoiceMixerRuntime::ClearAll();
    session->ReleaseLevel();
}

Task<> GameManager::SetUp() {
    co_await ObtainPopups();
    // The session had no level at hand in OnCreate, so it is loaded now. It may still come back
    // null, which the steps below allow for.
    if (!level) level = co_await session->LoadActiveLevelAsync();
    co_await SpawnBots();
    if (level && std::ssize(bots) == level->TotalBotCount()) LoadingManager::HideIfAny();

    SetUpHud();
    if (!session->IsOneVsOne()) VoctoAnalytics::LogStartLevel(CurrentLevelNumber());
    if (HasSamples()) roundsRoutine = Run(RunIntroThenRounds());
}

Task<> GameManager::ObtainPopups() {
    auto sample = ManagerPopup::ShowPopup<PopupSoundSample>();
    auto record = ManagerPopup::ShowPopup<PopupPlayerRecord>();
    auto score = ManagerPopup::ShowPopup<PopupScore>();
    auto result = ManagerPopup::ShowPopup<PopupResult>();
    steps->popupSoundSample = co_await sample;
    steps->popupPlayerRecord = co_await record;
    steps->popupScore = co_await score;
    ending->popupResult = co_await result;
}

Task<> GameManager::SpawnBots() {
    if (session->IsOneVsOne()) steps->playerMovement->SetSpawnPoint(botSpawner->playerSpawnVS);

    const MatchRoster* roster = session->TakeRoster(level ? level->TotalBotCount() : 0);
    bots = botSpawner->Spawn(level.get(), roster, session->IsOneVsOne());
    // The spawner got the roster only as a pointer, so the session keeps it until the visuals have
    // settled.
    co_await Until([this] { return steps->AreVisualsSettled(*botSpawner); });
    session->ClearRoster();
}

void GameManager::SetUpHud() {
    MatchHud& hud = *steps->hud;
    hud.Initialize(botSpawner->SpawnedBots());
    hud.SetPlayerAvatar(PlayerAvatar());
    hud.SetPlayerName(GameSettings::PlayerName());
    hud.SetTopic(session->TopicName());
    hud.UpdateLevel(session->ActiveLevelIndex());
    hud.UpdateRound(currentIndex + 1, SampleCount());
}

// Without a level SampleCount is 0 too, so either warning comes with false, and SetUp then starts
// no rounds.
bool GameManager::HasSamples() const {
    if (!level) {
        Log::Warning("GameManager: Level data is not assigned.");
    } else if (SampleCount() == 0) {
        Log::Warning("GameManager: The sound sample list is empty.");
    }
    return SampleCount() > 0;
}

Task<> GameManager::RunIntroThenRounds() {
    if (session->IsOneVsOne()) {
        const Opponent* rival = bots.empty() ? nullptr : bots.front().Get();
        steps->versusIntro->Bind(GameSettings::PlayerName(), PlayerAvatar(), rival ? rival->DisplayName() : "",
                                 rival ? rival->Avatar() : nullptr);
        co_await steps->versusIntro->Play();
    }
    co_await RunRounds();
}

Task<> GameManager::RunRounds() {
    const MatchBreaks breaks{.levelNumber = CurrentLevelNumber(), .isOneVsOne = session->IsOneVsOne()};
    while (currentIndex < SampleCount()) {
        const int round = currentIndex + 1;
        steps->hud->UpdateRound(round, SampleCount());
        co_await RunSamplePhase();
        co_await RecordFlow(CurrentSample());

        // The index moves on only after the event, so listeners still see the finished round's
        // number, but its audio is already released.
        roundAudio.Release();
        onRecordFlowFinished.Raise();
        currentIndex = round;
        // Rounds count from 1 here: after the first of 3 this passes 1 and 3, while currentIndex,
        // now 1, already points at the second sample.
        co_await breaks.RunTeaBreak(round, SampleCount());
    }
    onAllRoundsFinished.Raise();
    co_await ending->ShowFinalResult(BuildRanking(), breaks);
}

Task<> GameManager::RunSamplePhase() {
    steps->hud->ShowWaitingMessage(currentIndex + 1);
    Task<> loading = roundAudio.Load(level->GetSampleReference(currentIndex), soundDatabase.get());
    // The load is awaited after the delay, so the message stays up for at least initialPopupDelay
    // and until loading has ended.
    co_await Seconds(steps->initialPopupDelay);
    co_await loading;
    steps->hud->HideWaitingMessage();

    // A round without a sample is not skipped: only the popup is, and RecordFlow still runs with a
    // null clip.
    if (CurrentSample()) {
        co_await steps->PresentSample(&roundAudio);
    } else {
        Log::Warning("GameManager: round {0} không có sound sample, bỏ qua popup.", currentIndex + 1);
    }
}

int GameManager::ScoreTake(const AudioClipPtr& sample, const AudioClipPtr& take) {
    const VoiceScoreResult score = VoiceScorer::ScoreTake(sample, take);
    Log::Info("Voice score: {0}/100 | Pitch: {1} | Timing: {2} | Timbre: {3} | Power: {4}", score.total, score.pitch,
              score.timing, score.timbre, score.power);
    Log::Info(
        "  detail: offset {0:.1f} semitone | pause {1} | sustain {2} | segments {3} vs {4} | active frames {5}{6}",
        score.pitchOffsetSemitones, score.pauseScore, score.sustainScore, score.sampleSegments, score.recordingSegments,
        score.activeFrames, score.note.empty() ? "" : " | " + score.note);
    return score.total;
}

// The clip is taken by value so that the coroutine keeps its own copy through all its waits, even
// if the caller's argument is gone.
Task<> GameManager::RecordFlow(AudioClipPtr sample) {
    co_await steps->PrepareTake(sample);
    Log::Info("GameManager: Starting voice recording for {} seconds.", steps->TakeSeconds(sample));
    const std::optional<AudioClipPtr> take = co_await steps->RecordTake(sample);
    // An empty optional means there was no take, so there is no score. A null clip inside it still
    // goes to the scorer, but PlayPlayerTurn is told that there is nothing to play.
    const std::optional<int> score = take ? std::optional(ScoreTake(sample, *take)) : std::nullopt;
    co_await steps->CloseRecordPopup();

    steps->hud->SetSpeaker(MatchHud::PlayerSpeakerIndex, true);
    co_await steps->ReturnToStage();
    co_await steps->PlayPlayerTurn(take && *take, score);
    co_await PlayBotTurns(sample);
    steps->hud->ClearSpeaker(false);
}

Task<> GameManager::PlayBotTurns(AudioClipPtr sample) {
    const std::vector<AudioClipPtr> voices = BuildBotVoiceAssignment(roundAudio.BotClips(), bots.size());
    for (int i = 0; i < std::ssize(bots); ++i) {
        // A missing bot is skipped but keeps its place, because i also selects the voice, the
        // HUD's speaker and the score entry.
        if (!bots[i]) continue;
        steps->hud->SetSpeaker(i, false);
        const auto addScore = [hud = steps->hud, i](int score) { hud->AddBotScore(i, score); };
        co_await bots[i]->PlayTurn(sample, voices[i], steps->popupScore, addScore);
    }
}

void GameManager::StopRounds() {
    // The routine goes first, so the round loop cannot begin another step or bot turn after the
    // rest has been interrupted.
    roundsRoutine.Stop();
    steps->Interrupt();
    for (BotController* bot : bots) {
        if (bot) bot->SetEnabled(false);
    }
}

std::vector<RankingEntry> GameManager::BuildRanking() const {
    const MatchHud& hud = *steps->hud;
    std::vector<RankingEntry> ranking{{GameSettings::PlayerName(), hud.PlayerTotalScore(), true, PlayerAvatar()}};
    for (int i = 0; i < std::ssize(bots); ++i) {
        if (bots[i]) ranking.push_back({bots[i]->DisplayName(), hud.GetBotTotalScore(i), false, bots[i]->Avatar()});
    }
    return ranking;
}

Task<> GameManager::OpenBackHomePopup() {
    const Handle<PopupBackHome> popup = co_await ManagerPopup::ShowPopup<PopupBackHome>();
    if (!popup) co_return;

    if (AdsManager* ads = AdsManager::Instance()) {
        const Signal adOver;
        ads->ShowInterVocto(adOver, true);
        co_await adOver;
    }

    // Its pause would outlive the match and freeze the menu.
    if (hasLeft) co_return;
    popup->onReturnToMenu = [this] { ReturnToMenu(); };
    popup->Show();
}

// With 5 samples, 7 becomes 4 and -1 becomes 0. Without samples the upper bound would be -1, below
// the lower one, which std::clamp does not allow.
void GameManager::SetSampleIndex(int index) {
    if (SampleCount() > 0) currentIndex = std::clamp(index, 0, SampleCount() - 1);
}

void GameManager::ShowSoundSample() {
    steps->hud->SetScoreAreaVisible(false);
    steps->popupSoundSample->Init();
}

void GameManager::OnSoundSampleClosed(AudioClipPtr sample) {
    // Refused while a routine runs, so stepping by hand cannot start a second recording over a
    // match in play. Storing it in roundsRoutine lets StopRounds end it as well.
    if (IsActiveAndEnabled() && !roundsRoutine.IsRunning()) roundsRoutine = Run(RecordFlow(std::move(sample)));
}

}  // namespace gabblo
