/*
 * Declares a cell that is redrawn in place, by ShowPlayer or ShowEmpty. It keeps no record of its
 * seat, so its owner must call one of them after each change.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "match/characters/CharacterAvatarDatabase.h"
#include "online/OnlineSeat.h"

namespace gabblo {

/// One seat of a room's screen.
class SeatCell : public Component {
public:
    // Must be set before ShowPlayer, which dereferences it.
    std::shared_ptr<const CharacterAvatarDatabase> avatarDatabase;
    Handle<Object> occupiedLook;  ///< with the avatar in it
    Handle<Object> ownSeatSign;
    Handle<Image> avatar;
    Handle<Label> nameText, coinsText, statusText;
    Handle<Image> statusPill;
    Sprite hostSprite, readySprite, notReadySprite;

    void ShowPlayer(const OnlineSeat& seat, bool isHost, bool isOwn);
    void ShowEmpty(std::string caption);
};

}  // namespace gabblo
