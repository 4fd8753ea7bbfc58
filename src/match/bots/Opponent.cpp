/*
 * Ties a performer's voice, movement, model and nameplate together for a turn on the stage.
 * OnCreate fills the handles that were left empty. Later calls tolerate a missing movement,
 * selector or nameplate, but use the voice unchecked. Perform keeps the routine of the turn, which
 * IsPlaying reads.
 */
#include "match/bots/Opponent.h"

#include "match/flow/SpeakerTurn.h"

namespace gabblo {

void Opponent::OnCreate() {
    voice = Owner().Get<BotVoice>();
    if (!movement) movement = Owner().Get<PlayerMovement>();
    if (!modelSelector) modelSelector = Owner().GetInChildren<CharacterModelSelector>(Search::IncludeInactive);
    if (!nameText) nameText = Owner().GetInChildren<Label>(Search::IncludeInactive);

    if (!modelSelector) WarnOfMissingSelector();
    // The nameplate's text serves as the name until SetDisplayName replaces it.
    if (nameText) displayName = nameText->text;
}

void Opponent::OnDisable() {
    voice->audioSource->Stop();
    voice->audioSource->clip = nullptr;
    voice->SetEnabled(false);
    // A turn that is cut short can leave the character away from home, so it is put back here.
    if (movement) movement->ReturnToInitialPosition();
}

void Opponent::SetDisplayName(std::string name) {
    displayName = std::move(name);
    if (nameText) nameText->text = displayName;
}

void Opponent::ApplyModel(int index) {
    if (modelSelector) modelSelector->Apply(index);
}

void Opponent::ApplySkin(bool halloween) {
    if (modelSelector) modelSelector->ApplySkin(halloween);
}

std::vector<int> Opponent::BotModelIndices() const {
    return modelSelector ? modelSelector->BuildBotModelIndices() : std::vector<int>();
}

Routine Opponent::Perform(int score, std::function<Task<>()> speak, Handle<PopupScore> popupScore,
                          std::function<void(int)> onScoreDisplayed) {
    // Set before the turn starts, so LastScore already gives the new score while the turn runs.
    lastScore = score;
    turn = RunWhileActive(PlaySpeakerTurn({.movement = movement,
                                           .model = modelSelector,
                                           .speak = std::move(speak),
                                           .score = score,
                                           .popupScore = popupScore,
                                           .onScoreDisplayed = std::move(onScoreDisplayed)}));
    return turn;
}

}  // namespace gabblo
