#pragma once

#include "engine/flow/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menu/matchmaking/Contender.h"

namespace gabblo {

/// A seat of the lobby.
class LobbySlotItem : public Component {
public:
    Handle<Object> content;           ///< what the join animation scales; its own object when left empty
    Handle<CanvasGroup> canvasGroup;  ///< added when left empty
    Handle<Label> nameText;
    Handle<Image> avatarImage;
    Handle<Object> emptyState, filledState;
    Handle<Object> youBadge;
    Handle<Object> kickButton;  ///< only a mark, on the other players' seats
    float joinDuration = 0.28f;
    Ease joinEase = Ease::OutBack;
    float hiddenScale = 0.6f;
    bool useUnscaledTime = true;

    void SetEmpty();
    void Join(const Contender& who, bool isPlayer);
    bool IsFilled() const { return filledState->IsActiveSelf(); }
    void KillTween() { activeTween.Kill(); }

protected:
    void OnCreate() override;
    void OnDisable() override { KillTween(); }

private:
    enum class Occupant { Nobody, Player, Bot };

    void ShowSeat(Occupant occupant);

    Tween activeTween;
};

}  // namespace gabblo
