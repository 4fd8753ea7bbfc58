#pragma once

#include <optional>
#include <string>

#include "match/bots/OpponentSpawner.h"
#include "match/capture/VoiceManager.h"
#include "match/data/RoundAudio.h"
#include "match/flow/MatchCamera.h"
#include "match/hud/MatchHud.h"
#include "match/hud/VersusIntro.h"
#include "match/popups/PopupPlayerRecord.h"
#include "match/popups/PopupScore.h"
#include "match/popups/PopupSoundSample.h"

namespace gabblo {

/// The stage of a match and the steps of a round on it, which the single-player and the online director put in their
/// own order. Waits count game time. A step belongs to the task that awaits it, and ends when that is stopped.
class RoundSteps : public Component {
public:
    Handle<Object> roomHalloween, roomNormal;
    Handle<MatchCamera> camera;
    Handle<PlayerMovement> playerMovement;
    Handle<CharacterModelSelector> playerModel;
    Handle<VoiceManager> voiceManager;
    Handle<MatchHud> hud;
    Handle<VersusIntro> versusIntro;

    // Needed from the first round on.
    Handle<PopupSoundSample> popupSoundSample;
    Handle<PopupPlayerRecord> popupPlayerRecord;
    Handle<PopupScore> popupScore;

    int countdownSeconds = 3;
    float recordSeconds = 30;         ///< of a take that has no sample to go by
    float initialPopupDelay = 3;      ///< from the start of a round to its sample
    float popupCloseDelay = 1;        ///< after the sample
    float recordPopupCloseDelay = 1;  ///< after the take

    void ShowRoom(bool halloween);

    /// In the normal skin.
    void DressPlayer(const std::string& modelName);
    bool AreVisualsSettled(const OpponentSpawner& opponents) const;

    /// Plays the round's sample in its popup.
    Task<> PresentSample(const RoundAudio* round);

    /// Moves in close and counts down; the recording popup stays open.
    Task<> PrepareTake(AudioClipPtr sample);

    /// Records for as long as the sample lasts. None when the recorder refuses; null when the microphone fails.
    /// Logs, once a match, that a take was too quiet to count as a voice, whoever scores it.
    Task<std::optional<AudioClipPtr>> RecordTake(AudioClipPtr sample);
    float TakeSeconds(const AudioClipPtr& sample) const { return sample ? sample->Length() : recordSeconds; }
    Task<> CloseRecordPopup();

    /// Brings back the score area and the whole stage.
    Task<> ReturnToStage();

    /// `score`, when there is one, is shown and added to the HUD.
    Task<> PlayPlayerTurn(bool playTake, std::optional<int> score);

    /// For a director that has stopped a round half-way: drops the take, closes the round's popups, and sends the
    /// camera and the player back to their places.
    void Interrupt();

private:
    Task<> SpeakTake(bool playTake);
    void TellIfTooQuiet(const AudioClip& take);

    bool toldOfAQuietTake = false;  ///< once a match is enough
};

}  // namespace gabblo
