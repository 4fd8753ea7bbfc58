#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"
#include "match/data/ItemAt.h"

namespace gabblo {

struct SoundSampleEntry {
    std::string sampleRef;  ///< the asset key of the clip
    std::string displayName;
    Sprite icon;
    std::vector<std::string> botClipRefs;  ///< recorded imitations of it
};

/// What goes with each sample's clip. A lookup that finds nothing gives null.
struct SoundSampleDatabase {
    std::vector<SoundSampleEntry> entries;

    int Count() const { return static_cast<int>(entries.size()); }
    const SoundSampleEntry* GetEntry(int index) const { return ItemAt(entries, index); }

    const SoundSampleEntry* GetEntry(std::string_view sampleRef) const {
        const auto found = std::ranges::find(entries, sampleRef, &SoundSampleEntry::sampleRef);
        return sampleRef.empty() || found == entries.end() ? nullptr : &*found;
    }
};

}  // namespace gabblo
