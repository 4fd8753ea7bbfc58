/*
 * Reads and prints JSON so that malformed text or a missing member yields an empty result instead
 * of an exception.
 */
#include "base/Json.h"

namespace gabblo {
namespace {

// Copying and printing a value recurse, so depth has to be bounded on the way in.
constexpr int maxDepth = 64;

// Counts brackets outside strings without parsing. The scan stops once depth reaches 65, so 64
// levels still pass.
bool NestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && depth <= maxDepth; ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the character after a backslash, so an escaped quote does not end the string.
            i += c == '\\';
        } else {
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
        }
    }
    return depth > maxDepth;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text) {
    if (NestsTooDeep(text)) return std::nullopt;
    // The `false` turns exceptions off: bad text comes back as a discarded value.
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

std::string DumpJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string TextMember(const Json& object, std::string_view key) {
    const auto member = object.find(key);
    return member != object.end() && member->is_string() ? member->get<std::string>() : std::string();
}

}  // namespace gabblo
