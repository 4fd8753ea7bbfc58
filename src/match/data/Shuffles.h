#pragma once

#include <numeric>
#include <vector>

#include "base/Random.h"

namespace gabblo {

/// Deals `count` items from a shuffled pool, so that each comes once before any repeats. Nothing from an empty pool.
template <class T>
std::vector<T> Deal(std::vector<T> pool, int count) {
    std::vector<T> dealt;
    for (int i = 0; i < count && !pool.empty(); ++i) {
        const std::size_t cursor = i % pool.size();
        if (cursor == 0) Random::Shuffle(pool);
        dealt.push_back(pool[cursor]);
    }
    return dealt;
}

/// The numbers from 0 to `count` - 1, shuffled.
inline std::vector<int> BuildShuffledIndices(int count) {
    std::vector<int> indices(std::max(count, 0));
    std::iota(indices.begin(), indices.end(), 0);
    Random::Shuffle(indices);
    return indices;
}

}  // namespace gabblo
