#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

/// Gameplay randomness, never for secrets. Each thread has its own generator, seeded by the system until `Seed`.
namespace gabblo::Random {

void Seed(std::uint64_t seed);

/// From `min` up to but not including `max`; `min` when the range is empty.
int Range(int min, int max);

/// Between `min` and `max`, in either order.
float Range(float min, float max);

/// From 0 up to but not including 1.
float Value();

/// One element of a list that is not empty.
template <class List>
auto& Pick(List& list) {
    return list[Range(0, static_cast<int>(std::size(list)))];
}

/// Fisher-Yates, from the last element down.
template <class List>
void Shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
}

}  // namespace gabblo::Random
