#pragma once

#include <string>

#include "engine/ui/Sprite.h"

namespace gabblo {

/// One row of a match's final ranking.
struct RankingEntry {
    std::string DisplayName;
    int Score = 0;
    bool IsPlayer = false;
    Sprite Avatar;  ///< may be none

    /// Whether `a` ranks above `b`. A draw goes to the player.
    static bool Comparer(const RankingEntry& a, const RankingEntry& b) {
        return a.Score != b.Score ? a.Score > b.Score : a.IsPlayer && !b.IsPlayer;
    }
};

}  // namespace gabblo
