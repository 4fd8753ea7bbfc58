#pragma once

#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "match/bots/BotSpawner.h"
#include "match/flow/MatchEnding.h"
#include "match/flow/RoundSteps.h"

namespace gabblo {

/// Directs the single-player match: sets the stage for what the session has selected, plays the rounds, and hands the
/// totals to the ending.
class GameManager : public SceneSingleton<GameManager> {
public:
    static constexpr char SceneName[] = "Play";
    static constexpr int HalloweenLastLevel = 3;

    std::shared_ptr<GameSession> session;
    std::shared_ptr<const SoundSampleDatabase> soundDatabase;  ///< none leaves the bots to their styled voices
    Handle<RoundSteps> steps;
    Handle<BotSpawner> botSpawner;
    Handle<MatchEnding> ending;
    Handle<MatchExits> exits;

    Event<> onRecordFlowFinished;
    Event<> onAllRoundsFinished;

    /// Null until it has loaded.
    const LevelPtr& Level() const { return level; }
    int SampleCount() const { return level ? level->SampleCount() : 0; }

    /// Of the round in play, or of the next.
    int CurrentIndex() const { return currentIndex; }
    const RoundAudio& CurrentRound() const { return roundAudio; }
    const AudioClipPtr& CurrentSample() const { return roundAudio.Sample(); }

    /// In one-versus-one, still that of the last normal level.
    int CurrentLevelNumber() const { return session->SelectedLevelIndex() + 1; }
    Sprite PlayerAvatar() const { return steps->playerModel->Avatar(); }

    /// After an interstitial, when one is due.
    void ShowBackHomePopup() { Run(OpenBackHomePopup()); }
    void ReturnToMenu() { exits->ReturnToMenu(); }

    // For stepping through a round by hand.
    void SetSampleIndex(int index);
    void ShowSoundSample();
    void CloseSoundSample() { steps->popupSoundSample->Hide(); }
    void OnSoundSampleClosed(AudioClipPtr sample);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Task<> SetUp();
    Task<> ObtainPopups();
    Task<> SpawnBots();
    void SetUpHud();
    bool HasSamples() const;

    Task<> RunIntroThenRounds();
    Task<> RunRounds();
    Task<> RunSamplePhase();
    Task<> RecordFlow(AudioClipPtr sample);
    int ScoreTake(const AudioClipPtr& sample, const AudioClipPtr& take);
    Task<> PlayBotTurns(AudioClipPtr sample);
    void StopRounds();

    std::vector<RankingEntry> BuildRanking() const;
    Task<> OpenBackHomePopup();

    LevelPtr level;
    RoundAudio roundAudio;
    int currentIndex = 0;
    std::vector<Handle<BotController>> bots;
    Routine roundsRoutine;
    Subscription leaving;
    bool hasLeft = false;
};

}  // namespace gabblo
