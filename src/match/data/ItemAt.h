#pragma once

#include <iterator>

namespace gabblo {

/// Null outside the list.
template <class List>
auto* ItemAt(List& list, int index) {
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

}  // namespace gabblo
