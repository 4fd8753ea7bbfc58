#pragma once

#include "engine/scene/Component.h"

namespace gabblo {

/// Tells the native-ad SDK when the application comes back from a pause. Its object outlives scenes.
class AppOpenLifecycleHandler : public Component {
protected:
    void OnCreate() override { Owner().KeepAcrossScenes(); }
    void OnApplicationPause(bool paused) override;

private:
    bool isPaused = false;
};

}  // namespace gabblo
