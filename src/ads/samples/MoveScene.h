#pragma once

#include "engine/ui/Label.h"

namespace gabblo {

/// Counts down, then enters the ad test scene the way that boot enters the game.
class MoveScene : public Component {
public:
    static constexpr char destination[] = "DemoAds";

    Handle<Label> textTime;
    int valTime = 5;  ///< seconds left

protected:
    void OnStart() override { Run(CountDown()); }

private:
    Task<> CountDown();
};

}  // namespace gabblo
