#pragma once

#include "engine/Math.h"

namespace gabblo {

/// Gives up multisampling where the frame rate cannot bear it, as in a large window on a software renderer. There it
/// more than doubles the cost of a frame; a filter over the finished picture costs nearly as much, and blurs faces.
class SampleBudget {
public:
    static constexpr int fullSamples = 4;

    /// The samples for the next frame, given how long the last one took. A new size gets a new chance.
    int Next(Vec2 size, float frameSeconds);

private:
    Vec2 judgedSize;
    float strain = 0;  // seconds spent in slow frames, less those spent in quick ones
};

}  // namespace gabblo
