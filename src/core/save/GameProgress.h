#pragma once

#include <string_view>

#include "core/save/SaveGame.h"

namespace gabblo {

/// What the player has reached. Level and match indices count from 0.
struct GameProgress : SaveGame {
    static constexpr int RatePopupInterval = 6;
    static constexpr int FeatureUnlockLevel = 3;

    static int HighestUnlockedLevel();
    static bool IsUnlocked(int levelIndex) { return HighestUnlockedLevel() >= levelIndex; }
    static bool AreExtraModesUnlocked() { return IsUnlocked(FeatureUnlockLevel); }

    /// Never lowers the highest level.
    static void UnlockLevel(int levelIndex);
    static void RecordLevelResult(int levelIndex, bool isWin);

    /// -1 before the first.
    static int LastPlayedLevel();
    static bool IsFirstChallenge() { return LastPlayedLevel() < 0; }
    static void SetLastPlayedLevel(int levelIndex);

    /// Saves and answers the level after the last played one, wrapping to 0. With no levels it only answers 0.
    static int AdvanceLevel(int levelCount);

    /// -1 before the first.
    static int LastPlayedVersusMatch();
    static void SetLastPlayedVersusMatch(int matchIndex);

    /// The match after the last played one, wrapping to 0. Saves nothing.
    static int PeekNextVersusMatch(int matchCount);

    /// Stops at 2.
    static int SessionCount();
    static bool HasReturnedHome();
    static void MarkReturnedHome();
    static bool IsOneVsOneUnlocked() { return HasReturnedHome() || SessionCount() > 1; }

    static bool HasRated();
    static void SetRated();

    /// `levelNumber` counts from 1.
    static bool ShouldShowRatePopup(int levelNumber);

    // Model names are compared in their normalised form.
    static bool IsCharacterUnlocked(std::string_view modelName);
    static void UnlockCharacter(std::string_view modelName);

    /// True when the character is unlocked afterwards. The charge and the unlock reach the disk together.
    static bool TryUnlockCharacterWithCoin(std::string_view modelId, int amount);

    /// Forgets the levels and the rating.
    static void ResetProgress();
};

}  // namespace gabblo
