/*
 * Draws one lobby seat as empty, the player's or a bot's. SetEmpty and Join both go through
 * ShowSeat, which stops the running tween before it switches the parts; Join then grows and fades
 * the content in.
 */
#include "menu/matchmaking/LobbySlotItem.h"

namespace gabblo {

void LobbySlotItem::OnCreate() {
    if (!content) content = Owner();
    if (!canvasGroup) canvasGroup = Owner().Add<CanvasGroup>();
}

void LobbySlotItem::SetEmpty() {
    ShowSeat(Occupant::Nobody);
    // A join stopped halfway leaves the scale and alpha in between, so both are set back here.
    content->SetScale(1);
    canvasGroup->alpha = 1;
}

void LobbySlotItem::Join(const Contender& who, bool isPlayer) {
    ShowSeat(isPlayer ? Occupant::Player : Occupant::Bot);
    nameText->text = who.name;
    if (who.avatar) avatarImage->sprite = who.avatar;

    content->SetScale(hiddenScale);
    canvasGroup->alpha = 0;
    activeTween = Tweens::Sequence(Owner())
                      .Append(Tweens::Scale(*content, 1, joinDuration).SetEase(joinEase))
                      .Join(Tweens::To(Owner(), canvasGroup->alpha, 1, joinDuration))
                      .Unscaled(useUnscaledTime);
}

void LobbySlotItem::ShowSeat(Occupant occupant) {
    KillTween();
    emptyState->SetActive(occupant == Occupant::Nobody);
    filledState->SetActive(occupant != Occupant::Nobody);
    youBadge->SetActive(occupant == Occupant::Player);
    kickButton->SetActive(occupant == Occupant::Bot);
}

}  // namespace gabblo
