#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "match/bots/BotVoice.h"
#include "match/characters/CharacterModelSelector.h"
#include "match/popups/PopupScore.h"

namespace gabblo {

/// Somebody else on the stage: an offline bot or an online seat. A subclass decides what it scores and says. It needs a
/// `BotVoice` on its object.
class Opponent : public Component {
public:
    // Each is looked up on or under its object when left empty, and may be missing.
    Handle<PlayerMovement> movement;
    Handle<CharacterModelSelector> modelSelector;
    Handle<Label> nameText;

    const std::string& DisplayName() const { return displayName; }

    /// Also writes the nameplate.
    void SetDisplayName(std::string name);

    // Without a selector it keeps its own look, and has no avatar and no models.
    void ApplyModel(int index);
    void ApplySkin(bool halloween);
    Sprite Avatar() const { return modelSelector ? modelSelector->Avatar() : nullptr; }
    bool IsVisualSettled() const { return !modelSelector || modelSelector->IsVisualSettled(); }
    int ModelCount() const { return modelSelector ? modelSelector->Count() : 0; }
    std::vector<int> BotModelIndices() const;

    BotVoice& Voice() const { return *voice; }
    int LastScore() const { return lastScore; }
    bool IsPlaying() const { return turn.IsRunning(); }

protected:
    /// Runs a turn in which it says `speak`. Disabling the component ends it, silences the voice and sends it home.
    Routine Perform(int score, std::function<Task<>()> speak, Handle<PopupScore> popupScore,
                    std::function<void(int)> onScoreDisplayed);

    virtual void WarnOfMissingSelector() const = 0;

    void OnCreate() override;
    void OnEnable() override { voice->SetEnabled(true); }
    void OnDisable() override;

private:
    Handle<BotVoice> voice;
    std::string displayName;
    int lastScore = 0;
    Routine turn;
};

}  // namespace gabblo
