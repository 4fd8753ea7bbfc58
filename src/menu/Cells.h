#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace gabblo {

/// Destroys the cells of an earlier build, which are out of sight and out of the layout at once.
template <class Cell>
void DestroyCells(std::vector<Handle<Cell>>& cells) {
    for (const Handle<Cell>& cell : cells) {
        cell->SetActive(false);
        cell->Owner().Destroy();
    }
    cells.clear();
}

/// Makes `count` cells under `root`, each named by the prefix and its position. `build` puts a `Cell` on its object.
template <class Cell>
std::vector<Handle<Cell>> BuildCells(Object& root, const Template& build, const std::string& prefix, int count) {
    std::vector<Handle<Cell>> cells;
    cells.reserve(count);
    for (int i = 0; i < count; ++i) cells.emplace_back(root.Instantiate(build, prefix + std::to_string(i)).Get<Cell>());
    return cells;
}

}  // namespace gabblo
