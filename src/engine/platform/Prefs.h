#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include "engine/Service.h"

namespace gabblo {

/// The key-value store that outlives the process. A key that is absent or of another type reads as the fallback.
class Prefs : public Service<Prefs> {
public:
    /// A file that cannot be read is set aside under another name and the store starts empty.
    explicit Prefs(std::filesystem::path file);

    static bool Has(const std::string& key);
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static std::string GetString(const std::string& key, std::string fallback = {});

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, std::string value);
    static void Delete(const std::string& key);

    /// Writes what changed, whole or not at all. A failure is logged and answered with false; the values stay in
    /// memory for the next attempt. The engine also saves on pause and quit.
    static bool Save();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Read(const std::string& key, T fallback) const;
    void Write(const std::string& key, Value value);
    bool Load();
    void SetAside();

    std::filesystem::path file;
    std::map<std::string, Value> values;
    bool changed = false;
    bool mayWrite = true;  // false while an unreadable file is still in the way
};

}  // namespace gabblo
