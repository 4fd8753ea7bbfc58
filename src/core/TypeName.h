#pragma once

#include <string_view>

namespace gabblo {

/// The name of a class that is no template, without its namespaces.
template <class T>
constexpr std::string_view TypeName() {
    std::string_view name = __PRETTY_FUNCTION__;  // "... [T = gabblo::Name]"
    name.remove_suffix(1);
    return name.substr(name.find_last_of(": ") + 1);
}

}  // namespace gabblo
