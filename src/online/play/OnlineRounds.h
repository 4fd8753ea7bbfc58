#pragma once

#include <memory>
#include <string>

#include "online/play/OnlineCast.h"
#include "protocol/RoomCommand.h"
#include "voice/SampleCatalog.h"

namespace gabblo {

struct RoundPushes;

/// Plays an online match's rounds at the server's word. No wait has a time-out: the server ends every phase, or else
/// the connection drops. A step belongs to the task that awaits it, and only one may run at a time.
class OnlineRounds : public Component {
public:
    OnlineRounds();
    ~OnlineRounds() override;

    std::shared_ptr<const SampleCatalog> sampleCatalog;
    std::shared_ptr<const SoundSampleDatabase> soundDatabase;
    Handle<RoundSteps> steps;
    Handle<OnlineCast> cast;
    Handle<OnlineGameUIManager> gameUIManager;

    Event<> onRecordFlowFinished;

    /// The number of finished rounds.
    int CurrentIndex() const { return currentIndex; }
    const AudioClipPtr& CurrentSample() const { return roundAudio.Sample(); }

    void Keep(RoomCommand command, const Json& data);

    /// The data of that push; null until it has come.
    const Json* MatchResultData() const;

    /// From the next round to the last. Raises for a sound that this game does not have.
    Task<> RunRounds();

    /// After the task that ran them was stopped: clears the stage, and silences everyone.
    void Interrupt();

    // The two ways back into the round that the server is at. It is played from its start, or sat out.
    void RewindTo(int round);
    Task<> ResumeAfterRound(int round);

private:
    Task<> PlayRound(int round);
    Task<> LoadRoundAudio(std::string soundId);
    Task<> RecordFlow(int round);
    Task<> PlayTurns(int round, bool hasTake);
    Task<> PlayOtherTurn(int round, int seat, const Json* reveal);
    AudioClipPtr DecodePlayerVoice(int round, int seat, const Json& reveal) const;
    Task<> FinishRound(int round);

    const std::unique_ptr<RoundPushes> pushes;
    RoundAudio roundAudio;
    int currentIndex = 0;
};

}  // namespace gabblo
