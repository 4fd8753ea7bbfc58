/*
 * Passes typed reads and writes to `Prefs` and builds bools and text lists on top of them. Each
 * write sets its value first and then calls `Prefs::Save`, so a value set earlier without a save
 * goes out with the next one. Lists are read, changed and written back as one whole text.
 */
#include "core/save/SaveGame.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/platform/Prefs.h"

namespace gabblo {

bool SaveGame::HasKey(const std::string& key) {
    return Prefs::Has(key);
}

int SaveGame::GetInt(const std::string& key, int fallback) {
    return Prefs::GetInt(key, fallback);
}

float SaveGame::GetFloat(const std::string& key, float fallback) {
    return Prefs::GetFloat(key, fallback);
}

std::string SaveGame::GetString(const std::string& key, std::string fallback) {
    return Prefs::GetString(key, std::move(fallback));
}

bool SaveGame::GetBool(const std::string& key, bool fallback) {
    // Bools are stored as ints, and any number but 0 reads as true.
    return GetInt(key, fallback ? 1 : 0) != 0;
}

void SaveGame::SaveInt(const std::string& key, int value) {
    Prefs::SetInt(key, value);
    Prefs::Save();
}

void SaveGame::SaveFloat(const std::string& key, float value) {
    Prefs::SetFloat(key, value);
    Prefs::Save();
}

void SaveGame::SaveString(const std::string& key, std::string value) {
    Prefs::SetString(key, std::move(value));
    Prefs::Save();
}

void SaveGame::SaveBool(const std::string& key, bool value) {
    SaveInt(key, value ? 1 : 0);
}

void SaveGame::DeleteKey(const std::string& key) {
    DeleteKeys({key});
}

void SaveGame::DeleteKeys(const std::vector<std::string>& keys) {
    // One save after the loop covers the whole batch, in place of one for each key.
    for (const std::string& key : keys) Prefs::Delete(key);
    Prefs::Save();
}

std::vector<std::string> SaveGame::ReadList(const std::string& key) {
    return Text::Split(GetString(key), ListSeparator);
}

bool SaveGame::ListContains(const std::string& key, std::string_view item) {
    // Whole items are compared, so "Ann" is not found in "Anna,Bo".
    return !item.empty() && std::ranges::count(ReadList(key), item) > 0;
}

void SaveGame::SaveInList(const std::string& key, const std::string& item) {
    // Returning early on a duplicate also spares the disk write.
    if (item.empty() || ListContains(key, item)) return;
    const std::string list = GetString(key);
    // The first item goes in without a separator: "a" and then "b" gives "a,b". The item is not
    // searched for separators, so callers must keep them out.
    SaveString(key, list.empty() ? item : list + ListSeparator + item);
}

}  // namespace gabblo
