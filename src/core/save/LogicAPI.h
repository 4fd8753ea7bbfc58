#pragma once

#include <string>
#include <vector>

#include "core/save/GameProgress.h"
#include "core/save/GameSettings.h"

namespace gabblo {

/// All saved player state: progress and settings, and with them coins, tutorials and the first-run markers.
struct LogicAPI : GameProgress, GameSettings {
    static int Coin();

    /// Ignores an amount of 0 or less. The balance stops at the largest int.
    static void ClaimCoin(int amount);

    /// False, charging nothing, for an amount of 0 or less or above the balance.
    static bool UseCoin(int amount);

    static std::vector<std::string> ReadUnlockedCharacters();

    /// Forgets the coins, the profile and the unlocked characters.
    static void ResetInventory();

    static std::vector<std::string> ReadCompletedTutorials();
    static bool IsTutorialCompleted(const std::string& tutorialId);

    /// An id with a comma is refused.
    static void MarkTutorialCompleted(const std::string& tutorialId);

    /// A player who shows signs of having played counts as done, and is marked so.
    static bool IsFtueDone();
    static void MarkFtueDone();

    /// Start-up hook after the first scene.
    static void CountSession();
};

}  // namespace gabblo
