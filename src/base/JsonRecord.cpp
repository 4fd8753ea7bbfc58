/*
 * Walks a parsed JSON document while carrying the file name and the path of keys so far, so an
 * error can name the exact place. `Load` and `Parse` make the root record, `Find` and `Items` step
 * down to children through `Child`, and `As` converts a value once its type is checked. A failed
 * check goes through `Expect` to `Fail`, which raises.
 */
#include "base/JsonRecord.h"

#include <climits>

#include <fmt/core.h>

#include "base/Files.h"
#include "base/Json.h"

namespace gabblo {

JsonRecord::JsonRecord(std::shared_ptr<const Json> value, std::string file, std::string path)
    : value(std::move(value)), file(std::move(file)), path(std::move(path)) {}

JsonRecord JsonRecord::Load(const std::filesystem::path& file) {
    const std::optional<std::string> text = Files::Read(file);
    if (!text) throw DataError(file.string() + ": cannot be read");
    return Parse(*text, file.string());
}

JsonRecord JsonRecord::Parse(std::string_view text, std::string fileName) {
    try {
        return {std::make_shared<const Json>(Json::parse(text)), fileName, ""};
    } catch (const Json::exception& error) {
        throw DataError(fmt::format("{}: not valid JSON ({})", fileName, error.what()));
    }
}

JsonRecord JsonRecord::operator[](std::string_view key) const {
    std::optional<JsonRecord> member = Find(key);
    if (!member) Fail(fmt::format("\"{}\" is missing", key));
    return std::move(*member);
}

std::optional<JsonRecord> JsonRecord::Find(std::string_view key) const {
    Expect(value->is_object(), "an object");
    const auto member = value->find(key);
    // Null counts as absent: `Get` then returns its fallback, and `operator[]` reports the key as
    // missing.
    if (member == value->end() || member->is_null()) return std::nullopt;
    return Child(*member, fmt::format("{}{}{}", path, path.empty() ? "" : ".", key));
}

std::vector<JsonRecord> JsonRecord::Items() const {
    Expect(value->is_array(), "a list");
    std::vector<JsonRecord> items;
    // The size before the push is the item's index, so the third item of `levels` gets the path
    // `levels[2]`, and its name `levels[2].name`.
    for (const Json& item : *value) items.push_back(Child(item, fmt::format("{}[{}]", path, items.size())));
    return items;
}

std::vector<std::string> JsonRecord::Keys() const {
    Expect(value->is_object(), "an object");
    std::vector<std::string> keys;
    for (const auto& member : value->items()) keys.push_back(member.key());
    return keys;
}

template <>
bool JsonRecord::As() const {
    Expect(value->is_boolean(), "true or false");
    return value->get<bool>();
}

template <>
double JsonRecord::As() const {
    Expect(value->is_number(), "a number");
    return value->get<double>();
}

template <>
float JsonRecord::As() const {
    return static_cast<float>(As<double>());
}

template <>
int JsonRecord::As() const {
    // The library would narrow an oversized number silently, so 3000000000 is rejected here, as is
    // 3.0, which it stores as a floating-point value. A double holds any 32-bit int exactly, so
    // the limits compare correctly.
    Expect(value->is_number_integer() && As<double>() >= INT_MIN && As<double>() <= INT_MAX, "a whole number");
    return value->get<int>();
}

template <>
std::string JsonRecord::As() const {
    Expect(value->is_string(), "a text");
    return value->get<std::string>();
}

void JsonRecord::Fail(std::string_view problem) const {
    // Reads like `game.json: levels[2].name: must be a text`; at the root the path and its colon
    // drop out.
    throw DataError(fmt::format("{}: {}{}{}", file, path, path.empty() ? "" : ": ", problem));
}

JsonRecord JsonRecord::Child(const Json& child, std::string childPath) const {
    // Points at the child but shares ownership of the whole document, so nothing is copied and a
    // child record may outlive its parent.
    return {std::shared_ptr<const Json>(value, &child), file, std::move(childPath)};
}

void JsonRecord::Expect(bool holds, std::string_view what) const {
    if (!holds) Fail(fmt::format("must be {}", what));
}

}  // namespace gabblo
