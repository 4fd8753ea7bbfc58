/*
 * Draws a seat as either a player or a caption, overwriting the texts of whoever was shown before.
 */
#include "online/lobby/SeatCell.h"

#include "online/OnlineProfile.h"

namespace gabblo {

void SeatCell::ShowPlayer(const OnlineSeat& seat, bool isHost, bool isOwn) {
    occupiedLook->SetActive(true);
    ownSeatSign->SetActive(isOwn);
    avatar->sprite = OnlinePayload::ResolveAvatar(*avatarDatabase, seat.characterId);
    nameText->text = seat.name;
    coinsText->text = std::to_string(seat.coins);
    statusText->text = OnlinePayload::SeatStatusText(isHost, seat.ready, seat.connected);
    // Host comes before ready, so an unready host still gets the host's pill.
    statusPill->sprite = isHost ? hostSprite : seat.ready ? readySprite : notReadySprite;
}

void SeatCell::ShowEmpty(std::string caption) {
    // This hides the avatar as well, so its sprite can stay.
    occupiedLook->SetActive(false);
    nameText->text = std::move(caption);
    coinsText->text.clear();
    statusText->text.clear();
}

}  // namespace gabblo
