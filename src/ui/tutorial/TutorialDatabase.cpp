/*
 * Looks tutorials up by id in list order and logs the entries whose id is blank or already taken.
 */
#include "ui/tutorial/TutorialDatabase.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Text.h"

namespace gabblo {

const TutorialEntry* TutorialDatabase::Find(std::string_view tutorialId) const {
    const auto entry = std::ranges::find(entries, tutorialId, &TutorialEntry::tutorialId);
    return tutorialId.empty() || entry == entries.end() ? nullptr : &*entry;
}

void TutorialDatabase::Validate() const {
    for (int i = 0; i < Count(); ++i) {
        // Blank ids are sorted out first, since Find gives null for an empty one and no index
        // could be taken from it. For ids a, b, a, Find leads entry 2 back to index 0, which marks
        // it as a repeat.
        if (Text::IsBlank(entries[i].tutorialId)) {
            Log::Warning("TutorialDatabase: tutorialId rỗng ở entry {}.", i);
        } else if (const auto first = Find(entries[i].tutorialId) - entries.data(); first != i) {
            Log::Warning("TutorialDatabase: tutorialId trùng ở entry {} và {}.", first, i);
        }
    }
}

}  // namespace gabblo
