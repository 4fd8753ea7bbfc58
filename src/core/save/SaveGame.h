/*
 * Names the saved keys by topic and declares typed access that goes straight to the preference
 * store. The state lives in that store and not in an object, so the derived structs share the same
 * values through static calls. A getter's fallback stands in for a missing key and is not saved.
 * The list helpers are protected, which leaves the choice of what goes into a list to the derived
 * structs.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gabblo {

/// The player's saved keys and plain access to them. Nothing is cached, and every change is written to disk at once.
/// Main thread only.
struct SaveGame {
    // The strings tie the code to existing saves: after a change to one, the old value is no
    // longer found and the getter's fallback is used.
    struct SaveGameProgress {
        static constexpr char HighestUnlockedLevelKey[] = "Vocto.HighestUnlockedLevel";
        // Counts from 0, and a missing key is read as -1, so a saved 0 means that the first level
        // was played.
        static constexpr char LastPlayedLevelKey[] = "Vocto.LastPlayedLevel";
        static constexpr char HasRatedKey[] = "Vocto.HasRated";
        static constexpr char VersusMatchKey[] = "Vocto.OneVsOne.LastMatch";
        static constexpr char SessionCountKey[] = "Vocto.SessionCount";
        // Records a return home. That opens the mode, but so does a session count above 1, so a
        // missing key does not prove it locked.
        static constexpr char OneVsOneUnlockedKey[] = "Vocto.OneVsOneUnlocked";
        // `IsFtueDone` tells a missing key from a saved false, so deleting this key makes it look
        // for signs of play again.
        static constexpr char FtueDoneKey[] = "Vocto.FtueDone";
    };
    struct SaveGameSetting {
        static constexpr char MusicEnabledKey[] = "Vocto.MusicEnabled";
        static constexpr char HapticsEnabledKey[] = "Vocto.HapticsEnabled";
    };
    struct SaveGameInventory {
        // Shared by `LogicAPI` and the character purchase in `GameProgress`; both refuse a charge
        // above the balance, so spending cannot take it below 0.
        static constexpr char CoinKey[] = "Vocto.Coin";
        static constexpr char PlayerGenderKey[] = "Vocto.PlayerGender";
        static constexpr char PlayerNameKey[] = "Vocto.PlayerName";
        static constexpr char PlayerCharacterKey[] = "Vocto.PlayerCharacter";
        // Holds normalised model names; a name added in another form would not be matched.
        static constexpr char UnlockedCharactersKey[] = "Vocto.UnlockedCharacters";
    };
    struct SaveGameTutorial {
        static constexpr char CompletedTutorialsKey[] = "Vocto.CompletedTutorials";
    };

    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static std::string GetString(const std::string& key, std::string fallback = {});
    static bool GetBool(const std::string& key, bool fallback = false);

    static void SaveInt(const std::string& key, int value);
    static void SaveFloat(const std::string& key, float value);
    static void SaveString(const std::string& key, std::string value);
    static void SaveBool(const std::string& key, bool value);
    static void DeleteKey(const std::string& key);
    static void DeleteKeys(const std::vector<std::string>& keys);

protected:
    // A list is one text of items with this between them.
    static constexpr char ListSeparator = ',';

    static std::vector<std::string> ReadList(const std::string& key);
    static bool ListContains(const std::string& key, std::string_view item);

    /// Does nothing when the item is already there.
    static void SaveInList(const std::string& key, const std::string& item);
};

}  // namespace gabblo
