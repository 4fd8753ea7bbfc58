#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace gabblo {

/// What may make way for a newcomer, and in which order: the lowest rank first and, within a rank, the oldest. Each
/// candidate has a level, what its holders hold, and a choice looks only at those of a least level. A choice looks at
/// one set for each rank and level there is, however many candidates there are. For one thread at a time.
template <class Key>
class Candidates {
public:
    /// Adds `key`, or moves it. The lower `age`, the older.
    void Put(const Key& key, int rank, int level, std::uint64_t age) {
        Remove(key);
        entries.emplace(key, Entry{rank, level, age});
        groups[{rank, level}].emplace(age, key);
    }

    void Remove(const Key& key) {
        const auto found = entries.find(key);
        if (found == entries.end()) return;
        const auto group = groups.find({found->second.rank, found->second.level});
        group->second.erase({found->second.age, key});
        if (group->second.empty()) groups.erase(group);
        entries.erase(found);
    }

    /// The first in order of those whose level is at least `least`; none when there is none.
    std::optional<Key> First(int least) const {
        for (auto group = groups.begin(); group != groups.end();) {
            const int rank = group->first.first;
            const std::pair<std::uint64_t, Key>* oldest = nullptr;
            // Leaves `group` at the next rank's first.
            for (group = groups.lower_bound({rank, least}); group != groups.end() && group->first.first == rank;
                 ++group) {
                const std::pair<std::uint64_t, Key>& first = *group->second.begin();
                if (!oldest || first < *oldest) oldest = &first;
            }
            if (oldest) return oldest->second;
        }
        return std::nullopt;
    }

private:
    struct Entry {
        int rank;
        int level;
        std::uint64_t age;
    };

    std::map<Key, Entry> entries;
    std::map<std::pair<int, int>, std::set<std::pair<std::uint64_t, Key>>> groups;  ///< by rank, then level
};

}  // namespace gabblo
