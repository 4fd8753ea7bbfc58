#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "base/JsonFwd.h"

namespace gabblo {

/// None for text that is not JSON or that nests deeper than any honest document.
std::optional<Json> ParseJson(std::string_view text);

/// Compact text. Invalid UTF-8 in a string is replaced instead of raising.
std::string DumpJson(const Json& value);

/// The text under `key`; empty when `object` is no object, or the member is missing or of another type.
std::string TextMember(const Json& object, std::string_view key);

}  // namespace gabblo
