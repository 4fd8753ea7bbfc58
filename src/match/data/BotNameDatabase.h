#pragma once

#include <string>
#include <vector>

#include "match/data/ItemAt.h"

namespace gabblo {

struct BotNameDatabase {
    static constexpr char FallbackNameFormat[] = "Bot {0}";

    std::vector<std::string> names;

    /// Blank names count too.
    int Count() const { return static_cast<int>(names.size()); }

    /// Null outside the list.
    const std::string* GetName(int index) const { return ItemAt(names, index); }

    /// Every name comes once before any repeats. Without names the bots are numbered.
    std::vector<std::string> BuildRandomNames(int count) const;

    /// Trimmed, and without the blank ones.
    std::vector<std::string> BuildValidNames() const;
};

}  // namespace gabblo
