/*
 * Shows the saved name and avatar each time the bar is enabled, and again when the rename popup
 * closes.
 */
#include "menu/profile/PlayerProfileBar.h"

#include "base/Log.h"
#include "core/save/GameSettings.h"
#include "menu/profile/PopupChangeName.h"

namespace gabblo {

void PlayerProfileBar::RefreshCurrent() {
    if (instance) instance->Refresh();
}

void PlayerProfileBar::Refresh() {
    // Set before the database is looked at, so the name is current even when the avatar cannot be.
    nameText->text = GameSettings::PlayerName();
    if (!database) return Log::Warning("PlayerProfileBar: database is missing, the avatar is not shown.");
    avatarImage->sprite = database->GetAvatar(CharacterAvatarDatabase::ResolvePlayerModelName());
}

void PlayerProfileBar::OpenEditName() {
    PopupChangeName::Show(Guard([this] { Refresh(); }));
}

void PlayerProfileBar::OnCreate() {
    button->ActClick = [this] { OpenEditName(); };
}

void PlayerProfileBar::OnEnable() {
    instance = this;
    Refresh();
}

void PlayerProfileBar::OnDisable() {
    // Another bar may have been enabled since, and then it keeps the place.
    if (instance == this) instance = nullptr;
}

}  // namespace gabblo
