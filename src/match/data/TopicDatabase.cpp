/*
 * Finds a topic's position by a linear search on its id, giving the first entry if ids repeat.
 */
#include "match/data/TopicDatabase.h"

#include <algorithm>

namespace gabblo {

int TopicDatabase::IndexOfTopic(std::string_view topicId) const {
    const auto found = std::ranges::find(entries, topicId, &TopicEntry::topicId);
    return topicId.empty() || found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

}  // namespace gabblo
