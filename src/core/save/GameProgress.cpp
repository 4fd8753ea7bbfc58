/*
 * Keeps level, match, session, rating and character progress under separate saved keys, read
 * afresh on each call through the `SaveGame` helpers. Level wins raise one highest index that the
 * unlock checks compare against, while the last played index decides which level comes next.
 * Buying a character changes two keys, the coin balance and the unlocked list, in a single save.
 */
#include "core/save/GameProgress.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/platform/Prefs.h"

namespace gabblo {
namespace {

using Keys = SaveGame::SaveGameProgress;
using Inventory = SaveGame::SaveGameInventory;

// Widening to 64 bits keeps the step past the largest int from overflowing. With 5 items, -1 gives
// 0, 3 gives 4 and 4 gives 0; a count of 0 also gives 0.
int NextIndex(int last, int count) {
    const std::int64_t next = std::int64_t{last} + 1;
    return next >= 0 && next < count ? static_cast<int>(next) : 0;
}

}  // namespace

int GameProgress::HighestUnlockedLevel() {
    return GetInt(Keys::HighestUnlockedLevelKey);
}

void GameProgress::UnlockLevel(int levelIndex) {
    if (!IsUnlocked(levelIndex)) SaveInt(Keys::HighestUnlockedLevelKey, levelIndex);
}

void GameProgress::RecordLevelResult(int levelIndex, bool isWin) {
    // Winning level 4 opens level 5; a loss changes nothing.
    if (isWin) UnlockLevel(SaturateToInt(std::int64_t{levelIndex} + 1));
}

int GameProgress::LastPlayedLevel() {
    return GetInt(Keys::LastPlayedLevelKey, -1);
}

void GameProgress::SetLastPlayedLevel(int levelIndex) {
    // Raising negatives to 0 keeps -1 free to mean that nothing was played.
    SaveInt(Keys::LastPlayedLevelKey, std::max(0, levelIndex));
}

int GameProgress::AdvanceLevel(int levelCount) {
    const int next = NextIndex(LastPlayedLevel(), levelCount);
    // Saving the 0 when there are no levels would end the `IsFirstChallenge` state.
    if (levelCount > 0) SetLastPlayedLevel(next);
    return next;
}

int GameProgress::LastPlayedVersusMatch() {
    return GetInt(Keys::VersusMatchKey, -1);
}

void GameProgress::SetLastPlayedVersusMatch(int matchIndex) {
    SaveInt(Keys::VersusMatchKey, std::max(0, matchIndex));
}

int GameProgress::PeekNextVersusMatch(int matchCount) {
    return NextIndex(LastPlayedVersusMatch(), matchCount);
}

int GameProgress::SessionCount() {
    return GetInt(Keys::SessionCountKey);
}

bool GameProgress::HasReturnedHome() {
    return GetBool(Keys::OneVsOneUnlockedKey);
}

void GameProgress::MarkReturnedHome() {
    if (!HasReturnedHome()) SaveBool(Keys::OneVsOneUnlockedKey, true);
}

bool GameProgress::HasRated() {
    return GetBool(Keys::HasRatedKey);
}

void GameProgress::SetRated() {
    SaveBool(Keys::HasRatedKey, true);
}

bool GameProgress::ShouldShowRatePopup(int levelNumber) {
    // With an interval of 6 this picks levels 1, 7, 13 and so on, until the player has rated.
    return levelNumber % RatePopupInterval == 1 && !HasRated();
}

bool GameProgress::IsCharacterUnlocked(std::string_view modelName) {
    return ListContains(Inventory::UnlockedCharactersKey, Text::NormalizeModelName(modelName));
}

void GameProgress::UnlockCharacter(std::string_view modelName) {
    SaveInList(Inventory::UnlockedCharactersKey, Text::NormalizeModelName(modelName));
}

bool GameProgress::TryUnlockCharacterWithCoin(std::string_view modelId, int amount) {
    // An owned character answers true before the balance is read, so asking twice charges once.
    if (IsCharacterUnlocked(modelId)) return true;
    const int balance = GetInt(Inventory::CoinKey);
    // `SaveInList` drops an empty name without saving, so a charge for one would buy nothing.
    if (Text::NormalizeModelName(modelId).empty() || amount <= 0 || balance < amount) return false;
    Prefs::SetInt(Inventory::CoinKey, balance - amount);  // written by the unlock's save
    UnlockCharacter(modelId);
    return true;
}

void GameProgress::ResetProgress() {
    // The versus match, session count, return home and first-run marker stay as they are.
    DeleteKeys({Keys::HighestUnlockedLevelKey, Keys::LastPlayedLevelKey, Keys::HasRatedKey});
}

}  // namespace gabblo
