#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gabblo {

struct TutorialEntry {
    std::string tutorialId;
};

/// The tutorials that the game declares.
struct TutorialDatabase {
    std::vector<TutorialEntry> entries;

    int Count() const { return static_cast<int>(entries.size()); }

    /// The first entry of that id; null for an empty or unknown one.
    const TutorialEntry* Find(std::string_view tutorialId) const;

    /// Warns of blank and repeated ids.
    void Validate() const;
};

}  // namespace gabblo
