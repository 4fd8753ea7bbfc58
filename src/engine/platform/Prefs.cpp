/*
 * Keeps typed values in memory under string keys and stores them as one JSON object. The
 * constructor fills the map from the file, the static calls work on the service's instance through
 * `Read` and `Write`, and `Save` turns the map back into JSON. `changed` lets `Save` skip needless
 * writes, and `mayWrite` blocks them while an unreadable file still holds the name.
 */
#include "engine/platform/Prefs.h"

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Numbers.h"

namespace gabblo {

Prefs::Prefs(std::filesystem::path path) : file(std::move(path)) {
    std::error_code ignored;
    // A file that does not exist is no failure: the store just starts empty and may write.
    if (std::filesystem::exists(file, ignored) && !Load()) SetAside();
}

bool Prefs::Load() {
    const std::optional<Json> stored = ParseJson(Files::Read(file).value_or(""));
    if (!stored || !stored->is_object()) return false;

    for (const auto& [key, value] : stored->items()) {
        // Integers are tested first because `is_number` is true for them too. Booleans, nulls,
        // arrays and objects are skipped, so the next successful write drops them.
        if (value.is_number_integer()) {
            values[key] = SaturateToInt(value.get<std::int64_t>());
        } else if (value.is_number()) {
            values[key] = value.get<float>();
        } else if (value.is_string()) {
            values[key] = value.get<std::string>();
        }
    }
    return true;
}

void Prefs::SetAside() {
    std::error_code error;
    std::filesystem::path aside;
    // The empty path forces a first round, which tries "unreadable-1"; if that exists, the next
    // tries "unreadable-2".
    for (int n = 1; aside.empty() || std::filesystem::exists(aside, error); ++n) {
        aside = fmt::format("{}.unreadable-{}", file.string(), n);
    }
    std::filesystem::rename(file, aside, error);
    mayWrite = !error;
    if (mayWrite) {
        Log::Error("[Prefs] {} cannot be read; it is kept as {}.", file.string(), aside.string());
    } else {
        Log::Error("[Prefs] {} can be neither read nor moved ({}); nothing will be saved.", file.string(),
                   error.message());
    }
}

bool Prefs::Save() {
    Prefs& self = Get();
    if (!self.changed) return true;
    if (!self.mayWrite) return false;

    Json stored = Json::object();
    for (const auto& [key, value] : self.values) {
        Json& slot = stored[key];
        std::visit([&slot](const auto& held) { slot = held; }, value);
    }
    try {
        Files::WriteAtomically(self.file, DumpJson(stored));
    } catch (const std::system_error& error) {
        Log::Error("[Prefs] Saving failed: {}", error.what());
        return false;
    }
    // Cleared only after the write succeeded, so a failed save is tried again.
    self.changed = false;
    return true;
}

template <class T>
T Prefs::Read(const std::string& key, T fallback) const {
    const auto entry = values.find(key);
    // The type must match exactly: an int 3 read as a float gives the fallback.
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

void Prefs::Write(const std::string& key, Value value) {
    const auto [entry, added] = values.try_emplace(key, value);
    // The comparison covers the type as well, so replacing int 1 with float 1 counts as a change,
    // while writing an equal value does not.
    changed |= added || entry->second != value;
    entry->second = std::move(value);
}

bool Prefs::Has(const std::string& key) {
    return Get().values.contains(key);
}

int Prefs::GetInt(const std::string& key, int fallback) {
    return Get().Read(key, fallback);
}

float Prefs::GetFloat(const std::string& key, float fallback) {
    return Get().Read(key, fallback);
}

std::string Prefs::GetString(const std::string& key, std::string fallback) {
    return Get().Read(key, std::move(fallback));
}

void Prefs::SetInt(const std::string& key, int value) {
    Get().Write(key, value);
}

void Prefs::SetFloat(const std::string& key, float value) {
    Get().Write(key, value);
}

void Prefs::SetString(const std::string& key, std::string value) {
    Get().Write(key, std::move(value));
}

void Prefs::Delete(const std::string& key) {
    Get().changed |= Get().values.erase(key) > 0;
}

}  // namespace gabblo
