#pragma once

#include <string>
#include <vector>

#include "match/data/ItemAt.h"

namespace gabblo {

/// The numbered levels. Progress is saved by position, so a released list is never reordered.
struct LevelDatabase {
    std::vector<std::string> levelRefs;  ///< asset keys of `LevelData`

    int Count() const { return static_cast<int>(levelRefs.size()); }

    /// Empty outside the list.
    std::string GetLevelReference(int index) const { return ItemAt(levelRefs, index) ? levelRefs[index] : ""; }
    bool HasLevel(int index) const { return !GetLevelReference(index).empty(); }
};

}  // namespace gabblo
