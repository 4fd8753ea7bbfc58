#include "engine/world/SampleBudget.h"

#include <utility>

namespace gabblo {
namespace {

constexpr float slowFrame = 1.0f / 29;
constexpr float longestFrame = 0.15f;  // a load or a pause says nothing about drawing
constexpr float patience = 1.5f;

}  // namespace

int SampleBudget::Next(Vec2 size, float frameSeconds) {
    if (std::exchange(judgedSize, size) != size) strain = 0;
    if (strain >= patience) return 0;

    const float counted = std::min(frameSeconds, longestFrame);
    strain = std::max(strain + (frameSeconds > slowFrame ? counted : -counted), 0.0f);
    return fullSamples;
}

}  // namespace gabblo
