#pragma once

#include <string_view>

namespace gabblo {

/// As logs print it.
constexpr std::string_view BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace gabblo
