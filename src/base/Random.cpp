/*
 * Draws every number from a generator of the calling thread, so no lock is needed and a seed
 * affects that thread alone.
 */
#include "base/Random.h"

#include <random>

namespace gabblo::Random {
namespace {

std::mt19937_64& Generator() {
    thread_local std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

}  // namespace

void Seed(std::uint64_t seed) {
    Generator().seed(seed);
}

int Range(int min, int max) {
    return max <= min ? min : std::uniform_int_distribution<int>(min, max - 1)(Generator());
}

float Range(float min, float max) {
    return min + (max - min) * Value();
}

float Value() {
    constexpr int floatBits = 24;
    // Keeps 24 bits, as many as a float holds exactly, so the largest result is 1 - 2^-24 and
    // never rounds up to 1.
    return static_cast<float>(Generator()() >> (64 - floatBits)) / (1 << floatBits);
}

}  // namespace gabblo::Random
