#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/Action.h"
#include "engine/Service.h"
#include "engine/platform/Devices.h"

namespace gabblo {

/// What runs around the loading of the first scene, in this order. A hook that raises is logged and skipped.
struct StartupPhases {
    std::vector<Action> registration;
    std::vector<Action> afterCodeLoaded;
    std::vector<Action> beforeFirstScene;
    std::string firstScene;
    std::vector<Action> afterFirstScene;  ///< before that scene's components start
};

/// Owns every engine service and steps them in order. A host creates one and calls `Step` once per frame.
class Engine : public Service<Engine> {
public:
    Engine(Devices devices, const std::filesystem::path& dataDirectory);

    /// Tells every component that the application quits, destroys them all and writes the preferences.
    ~Engine();

    void Start(const StartupPhases& phases);
    void Step();

    bool QuitRequested() const;

    /// True while the window is minimised: `Step` then only listens for its return.
    bool IsPaused() const;

    /// Stands the game still while something of the platform's covers it, such as a full-screen ad. The game is told
    /// of a pause; only objects under `PlatformRoot` go on hearing input and `OnUpdate`, and no task or tween is
    /// stepped. Calls nest, take effect with the next frame, and may come from any thread.
    static void Suspend();
    static void Resume();
    static bool IsSuspended();

    static Platform& GetPlatform();

    /// Frames per second that the host should not exceed.
    static void SetTargetFrameRate(int rate);
    static int TargetFrameRate();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace gabblo
