#pragma once

#include <string>
#include <vector>

#include "match/data/ItemAt.h"

namespace gabblo {

struct BotNameDatabase;
class CharacterAvatarDatabase;

struct MatchRosterEntry {
    std::string displayName;
    int modelIndex = 0;  ///< into the character catalogue
    int voiceSlot = 0;   ///< no two bots of a match share a slot, so that they sound apart
    int speedSlot = 0;
};

/// Who the bots of one match are.
struct MatchRoster {
    static constexpr int UnboundLevelIndex = -1;

    int levelIndex = UnboundLevelIndex;  ///< the level, or the one-versus-one match, that it was drawn for
    int modelCount = 0;                  ///< the size of the catalogue that it was drawn from
    std::vector<MatchRosterEntry> entries;

    /// Without `names` every name is empty, and without a `catalogue` every model is 0.
    static MatchRoster Build(int levelIndex, int botCount, const BotNameDatabase* names,
                             const CharacterAvatarDatabase* catalogue);

    int Count() const { return static_cast<int>(entries.size()); }

    /// Null outside the list.
    const MatchRosterEntry* Get(int index) const { return ItemAt(entries, index); }

    bool IsValidFor(int level, int botCount) const { return Count() > 0 && Count() == botCount && levelIndex == level; }
    void Clear() { *this = {}; }
};

}  // namespace gabblo
