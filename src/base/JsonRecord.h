#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/JsonFwd.h"

namespace gabblo {

/// Designer data that is missing or wrong. The text names the file and the key.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A place in a designer's JSON file. Every read checks what it finds and raises `DataError` otherwise:
///
///     for (const JsonRecord& level : JsonRecord::Load(path)["levels"].Items())
///         Add(level["name"].As<std::string>(), level.Get("rounds", 3));
///
/// Values are read as bool, int, float, double or std::string.
class JsonRecord {
public:
    static JsonRecord Load(const std::filesystem::path& file);
    static JsonRecord Parse(std::string_view text, std::string fileName);

    /// A member that must be there.
    JsonRecord operator[](std::string_view key) const;

    /// A member that may be absent or null.
    std::optional<JsonRecord> Find(std::string_view key) const;

    std::vector<JsonRecord> Items() const;
    std::vector<std::string> Keys() const;

    template <class T>
    T As() const;

    template <class T>
    std::vector<T> AsList() const {
        std::vector<T> values;
        for (const JsonRecord& item : Items()) values.push_back(item.As<T>());
        return values;
    }

    /// An optional member; one of the wrong type still raises.
    template <class T>
    T Get(std::string_view key, T fallback) const {
        const std::optional<JsonRecord> member = Find(key);
        return member ? member->As<T>() : fallback;
    }

    /// Rejects this place for a reason of the caller's own, such as a reference that leads nowhere.
    [[noreturn]] void Fail(std::string_view problem) const;

    const Json& Raw() const { return *value; }

private:
    JsonRecord(std::shared_ptr<const Json> value, std::string file, std::string path);
    JsonRecord Child(const Json& child, std::string childPath) const;
    void Expect(bool holds, std::string_view what) const;

    std::shared_ptr<const Json> value;  // shares ownership of the whole document
    std::string file;
    std::string path;
};

// clang-format off
template <> bool JsonRecord::As() const;
template <> int JsonRecord::As() const;
template <> float JsonRecord::As() const;
template <> double JsonRecord::As() const;
template <> std::string JsonRecord::As() const;
// clang-format on

}  // namespace gabblo
