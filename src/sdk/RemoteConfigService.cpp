/*
 * Reads remote text strictly: outer space is trimmed, then the whole of the rest must fit the
 * type, or the error quotes the untrimmed text.
 */
#include "sdk/RemoteConfigService.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "base/Text.h"

namespace gabblo {
namespace {

template <class Number>
Number ReadNumber(const std::string& text) {
    // Kept in a variable because the pointers below point into it.
    const std::string digits = Text::Trim(text);
    const char* const end = digits.data() + digits.size();
    Number number{};
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    // Refuses empty text, values out of range and leftovers: "12abc" stops at the "a", and "3.0"
    // read as a whole number stops at the dot.
    if (error != std::errc() || stop != end) throw RemoteFormatError(fmt::format("'{}' is not a number", text));
    return number;
}

}  // namespace

bool RemoteValue::AsBool() const {
    constexpr std::string_view yes[] = {"1", "true", "t", "yes", "y", "on"};
    constexpr std::string_view no[] = {"0", "false", "f", "no", "n", "off", ""};
    const std::string word = Text::ToLower(Text::Trim(text));
    if (std::ranges::count(yes, word) > 0) return true;
    if (std::ranges::count(no, word) > 0) return false;
    throw RemoteFormatError(fmt::format("'{}' is not a boolean", text));
}

double RemoteValue::AsDouble() const {
    return ReadNumber<double>(text);
}

std::int64_t RemoteValue::AsInt64() const {
    return ReadNumber<std::int64_t>(text);
}

}  // namespace gabblo
