#pragma once

#include <string>
#include <vector>

#include "match/data/ItemAt.h"

namespace gabblo {

/// The offline one-versus-one matches, in the order they are played.
struct VersusMatchDatabase {
    struct MatchEntry {
        std::string topicId;
        std::string levelRef;  ///< the asset key of its `LevelData`
    };

    std::vector<MatchEntry> matches;

    int Count() const { return static_cast<int>(matches.size()); }

    /// Null outside the list.
    const MatchEntry* GetMatch(int index) const { return ItemAt(matches, index); }
};

}  // namespace gabblo
