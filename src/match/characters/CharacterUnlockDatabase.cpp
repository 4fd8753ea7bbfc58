/*
 * Finds the unlock rule of a model by a linear search that normalises both names, so their
 * spelling need not match exactly.
 */
#include "match/characters/CharacterUnlockDatabase.h"

#include "base/Text.h"

namespace gabblo {

const UnlockEntry* CharacterUnlockDatabase::GetEntry(std::string_view modelId) const {
    const std::string wanted = Text::NormalizeModelName(modelId);
    if (wanted.empty()) return nullptr;
    for (const UnlockEntry& entry : entries) {
        if (Text::NormalizeModelName(entry.modelId) == wanted) return &entry;
    }
    return nullptr;
}

}  // namespace gabblo
