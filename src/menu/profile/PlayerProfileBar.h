#pragma once

#include <memory>

#include "match/characters/CharacterAvatarDatabase.h"
#include "ui/widgets/EasyButton.h"

namespace gabblo {

/// The player's name and avatar. A tap anywhere on it opens the rename popup.
class PlayerProfileBar : public Component {
public:
    Handle<EasyButton> button;
    Handle<Label> nameText;
    Handle<Image> avatarImage;
    std::shared_ptr<const CharacterAvatarDatabase> database;

    /// The one that was enabled last, while it stays so.
    static PlayerProfileBar* Instance() { return instance; }
    static void RefreshCurrent();

    void Refresh();
    void OpenEditName();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline Handle<PlayerProfileBar> instance;
};

}  // namespace gabblo
