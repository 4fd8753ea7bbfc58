/*
 * Reads and writes the player's profile and the two switches one key at a time, so a later getter
 * sees what a setter saved. Defaults live in the getters and are not written to the save, which
 * lets a missing key mean that the player has not chosen yet.
 */
#include "core/save/GameSettings.h"

#include "base/Text.h"

namespace gabblo {

std::string GameSettings::PlayerName() {
    // Cut here too, since every screen draws it: a name edited into the file can be any length.
    return Text::Truncate(GetString(SaveGameInventory::PlayerNameKey, DefaultPlayerName), PlayerNameMaxLength);
}

void GameSettings::SetPlayerName(std::string name) {
    // Stored at full length; `PlayerName` makes the cut when it reads.
    SaveString(SaveGameInventory::PlayerNameKey, std::move(name));
}

bool GameSettings::HasPlayerName() {
    // Looks for the key and not at the text, so a player who saved "Player" still counts as named.
    return HasKey(SaveGameInventory::PlayerNameKey);
}

int GameSettings::PlayerGender() {
    return GetInt(SaveGameInventory::PlayerGenderKey, -1);
}

void GameSettings::SetPlayerGender(int gender) {
    SaveInt(SaveGameInventory::PlayerGenderKey, gender);
}

bool GameSettings::HasPlayerGender() {
    const int gender = PlayerGender();
    // The -1 of a missing key, and any number other than these two, count as not chosen.
    return gender == GenderMale || gender == GenderFemale;
}

std::string GameSettings::PlayerCharacter() {
    return GetString(SaveGameInventory::PlayerCharacterKey);
}

void GameSettings::SetPlayerCharacter(std::string modelName) {
    SaveString(SaveGameInventory::PlayerCharacterKey, std::move(modelName));
}

bool GameSettings::MusicEnabled() {
    return GetBool(SaveGameSetting::MusicEnabledKey, true);
}

void GameSettings::SetMusicEnabled(bool enabled) {
    SaveBool(SaveGameSetting::MusicEnabledKey, enabled);
}

bool GameSettings::HapticsEnabled() {
    return GetBool(SaveGameSetting::HapticsEnabledKey, true);
}

void GameSettings::SetHapticsEnabled(bool enabled) {
    SaveBool(SaveGameSetting::HapticsEnabledKey, enabled);
}

void GameSettings::ResetSettings() {
    // Deleting is enough, since both getters fall back to true.
    DeleteKeys({SaveGameSetting::MusicEnabledKey, SaveGameSetting::HapticsEnabledKey});
}

}  // namespace gabblo
