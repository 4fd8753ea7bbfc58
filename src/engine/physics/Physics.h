#pragma once

#include <memory>

namespace gabblo {

/// Moves the rigid bodies, and costs nothing while there is none. Contacts are looked for 120 times a second, so make
/// an obstacle thicker than what a body travels in that time.
class Physics {
public:
    Physics();
    ~Physics();

    void Step(float gameSeconds);

private:
    class Simulation;
    std::unique_ptr<Simulation> simulation;
};

}  // namespace gabblo
