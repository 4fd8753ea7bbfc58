#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gabblo {

enum class CharacterUnlockType { Free = 0, RewardedAds = 1, Coin = 2 };

struct UnlockEntry {
    std::string modelId;
    CharacterUnlockType unlockType = CharacterUnlockType::Free;
    int unlockAmount = 0;  ///< 0 when free, 1 for an ad, else the price in coins
};

/// What it takes to own each character.
struct CharacterUnlockDatabase {
    std::vector<UnlockEntry> entries;

    /// The first entry of that model, by normalised name; null when there is none.
    const UnlockEntry* GetEntry(std::string_view modelId) const;
};

}  // namespace gabblo
