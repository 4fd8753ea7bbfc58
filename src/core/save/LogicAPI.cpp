/*
 * Handles the coin balance, the completed tutorials and the first-run markers on top of the
 * progress and settings it inherits. Both bases derive from `SaveGame`, and its members can be
 * named here without choosing a base because they are static or nested types; a non-static member
 * there would be ambiguous.
 */
#include "core/save/LogicAPI.h"

#include "base/Log.h"
#include "base/Numbers.h"

namespace gabblo {

int LogicAPI::Coin() {
    return GetInt(SaveGameInventory::CoinKey);
}

void LogicAPI::ClaimCoin(int amount) {
    // The sum is made in 64 bits and then limited, since an int sum could overflow before the
    // limit applied.
    if (amount > 0) SaveInt(SaveGameInventory::CoinKey, SaturateToInt(std::int64_t{Coin()} + amount));
}

bool LogicAPI::UseCoin(int amount) {
    // With a balance of 50, a price of 50 leaves 0 and a price of 51 is refused.
    if (amount <= 0 || Coin() < amount) return false;
    SaveInt(SaveGameInventory::CoinKey, Coin() - amount);
    return true;
}

std::vector<std::string> LogicAPI::ReadUnlockedCharacters() {
    return ReadList(SaveGameInventory::UnlockedCharactersKey);
}

void LogicAPI::ResetInventory() {
    DeleteKeys({SaveGameInventory::CoinKey, SaveGameInventory::PlayerGenderKey, SaveGameInventory::PlayerNameKey,
                SaveGameInventory::PlayerCharacterKey, SaveGameInventory::UnlockedCharactersKey});
}

std::vector<std::string> LogicAPI::ReadCompletedTutorials() {
    return ReadList(SaveGameTutorial::CompletedTutorialsKey);
}

bool LogicAPI::IsTutorialCompleted(const std::string& tutorialId) {
    return ListContains(SaveGameTutorial::CompletedTutorialsKey, tutorialId);
}

void LogicAPI::MarkTutorialCompleted(const std::string& tutorialId) {
    // Saved as it is, "a,b" would read back as the two ids "a" and "b".
    if (tutorialId.find(ListSeparator) != std::string::npos) {
        Log::Error("LogicAPI: id tutorial \"{}\" chứa ký tự phân tách, không lưu được.", tutorialId);
        return;
    }
    SaveInList(SaveGameTutorial::CompletedTutorialsKey, tutorialId);
}

bool LogicAPI::IsFtueDone() {
    // A saved value decides, even false; the signs of play count only while the key is missing.
    if (HasKey(SaveGameProgress::FtueDoneKey)) return GetBool(SaveGameProgress::FtueDoneKey);
    const bool hasPlayed = HasPlayerGender() || HighestUnlockedLevel() > 0 || HasReturnedHome();
    // Writing the answer down keeps it true after `ResetInventory` or `ResetProgress` has removed
    // the signs.
    if (hasPlayed) MarkFtueDone();
    return hasPlayed;
}

void LogicAPI::MarkFtueDone() {
    if (!GetBool(SaveGameProgress::FtueDoneKey)) SaveBool(SaveGameProgress::FtueDoneKey, true);
}

void LogicAPI::CountSession() {
    // Goes from 0 to 1 to 2 and then stops writing, as `IsOneVsOneUnlocked` only asks for more
    // than 1.
    if (SessionCount() <= 1) SaveInt(SaveGameProgress::SessionCountKey, SessionCount() + 1);
}

}  // namespace gabblo
