#pragma once

#include <string>

#include "core/save/SaveGame.h"

namespace gabblo {

/// The player's profile and switches. Values are saved as they are given; the profile screens check them.
struct GameSettings : SaveGame {
    static constexpr int GenderMale = 0;
    static constexpr int GenderFemale = 1;
    static constexpr char DefaultPlayerName[] = "Player";
    static constexpr int PlayerNameMaxLength = 10;

    /// No longer than `PlayerNameMaxLength` characters, whatever was saved.
    static std::string PlayerName();
    static void SetPlayerName(std::string name);
    static bool HasPlayerName();

    /// -1 until one is saved.
    static int PlayerGender();
    static void SetPlayerGender(int gender);
    static bool HasPlayerGender();

    /// A model name; empty until one is saved.
    static std::string PlayerCharacter();
    static void SetPlayerCharacter(std::string modelName);

    static bool MusicEnabled();
    static void SetMusicEnabled(bool enabled);
    static bool HapticsEnabled();
    static void SetHapticsEnabled(bool enabled);

    /// Turns both switches back on.
    static void ResetSettings();
};

}  // namespace gabblo
