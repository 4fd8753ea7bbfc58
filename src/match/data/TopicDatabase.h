#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"
#include "match/data/ItemAt.h"

namespace gabblo {

/// The topics of one-versus-one matches.
struct TopicDatabase {
    struct TopicEntry {
        std::string topicId;
        std::string displayName;
        Sprite icon;
    };

    std::vector<TopicEntry> entries;

    int Count() const { return static_cast<int>(entries.size()); }

    /// Null outside the list.
    const TopicEntry* GetEntry(int index) const { return ItemAt(entries, index); }

    /// -1 for an empty or unknown id.
    int IndexOfTopic(std::string_view topicId) const;
};

}  // namespace gabblo
