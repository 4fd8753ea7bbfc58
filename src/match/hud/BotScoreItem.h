#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace gabblo {

/// One opponent's row of the score area.
class BotScoreItem : public Component {
public:
    Handle<Label> nameText;
    Handle<Label> scoreText;
    Handle<Image> avatarImage;  ///< optional

    void SetName(std::string name) { nameText->text = std::move(name); }
    void SetScore(int score) { scoreText->text = std::to_string(score); }

    /// None keeps the picture that it has.
    void SetAvatar(Sprite avatar) {
        if (avatarImage && avatar) avatarImage->sprite = std::move(avatar);
    }
};

}  // namespace gabblo
