/*
 * Drives the program one frame at a time: Step decides whether the game runs, hands input to
 * State::On, then steps the whole game, only the platform's objects, or neither. Two things stop
 * the game, the window's minimised flag and the suspension counter. They meet in SetGameRuns,
 * which tells the world only when the outcome changes.
 */
#include "engine/Engine.h"

#include <atomic>

#include "base/Log.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/Microphone.h"
#include "engine/flow/Time.h"
#include "engine/flow/Tween.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiInput.h"

namespace gabblo {
namespace {

// Outside the engine's state, because an ad's thread may still count down after the engine has gone.
std::atomic<int> suspensions = 0;

void RunHooks(const std::vector<Action>& hooks) {
    for (const Action& hook : hooks) Log::Guarded(hook);
}

}  // namespace

struct Engine::State {
    State(Devices devices, const std::filesystem::path& dataDirectory)
        : devices(devices),
          time(devices.clock),
          screen(devices.display),
          prefs(dataDirectory / "prefs.json"),
          audio(devices.speaker),
          microphone(devices.microphone) {}

    void On(const input::PauseChanged& event) { minimised = event.paused; }
    void On(const input::QuitRequested&) { quitRequested = true; }
    void On(const input::FocusChanged& event) {
        if (!event.focused) ui.CancelPress();
        world.NotifyFocus(event.focused);
    }
    // Overload resolution prefers the exact matches above, so this template gets only the
    // remaining events.
    void On(const auto& uiEvent) { ui.On(uiEvent); }

    void SetGameRuns(bool runs) {
        if (std::exchange(gameRuns, runs) == runs) return;
        ui.CancelPress();
        world.NotifyPause(!runs);
        // Saved after the notice, so that what components store while they handle the pause is
        // written too.
        if (!runs) Prefs::Save();
    }

    // Scenes are activated and start hooks run before the updates, so a new scene's components
    // start before their first update. Late updates follow tweens and physics, so they see what
    // both have moved in this frame.
    void StepGame() {
        microphone.Step();
        assets.FinishLoads();
        scenes.ActivatePending();
        world.RunStartHooks();
        world.RunUpdates();
        tasks.Step(TaskPhase::AfterUpdate);
        tweens.Step();
        physics.Step(Time::Delta());
        world.RunLateUpdates();
        LayOutAndDraw();
        tasks.Step(TaskPhase::EndOfFrame);
    }

    // Tasks, tweens, physics and late updates are left out, so even an Animator under the platform
    // root holds its pose.
    void StepPlatformOnly() {
        world.RunStartHooks(&World::PlatformRoot());
        world.RunUpdates(&World::PlatformRoot());
        LayOutAndDraw();
    }

    void LayOutAndDraw() {
        for (Canvas* canvas : Canvas::All()) canvas->FitToScreen();
        LayoutGroup::RebuildAll();
        devices.display.Draw();
    }

    Devices devices;
    Time time;
    Screen screen;
    Prefs prefs;
    AudioListener audio;
    Microphone microphone;
    Assets assets;
    Scenes scenes;
    TaskScheduler tasks;
    Tweens tweens;
    Physics physics;
    UiInput ui;
    World world;

    int targetFrameRate = 60;
    bool minimised = false;
    bool gameRuns = true;
    bool quitRequested = false;
};

Engine::Engine(Devices devices, const std::filesystem::path& dataDirectory)
    : state(std::make_unique<State>(devices, dataDirectory)) {
    // The counter outlives an engine, so a count left by an earlier one would stop this one from
    // its first frame.
    suspensions = 0;
}

// Quit handlers run while the services still exist, and the preferences are saved last to include
// what those handlers store.
Engine::~Engine() {
    state->world.NotifyQuit();
    state->world.DestroyEverything();
    state->tasks.FreeParked();
    Prefs::Save();
}

void Engine::Start(const StartupPhases& phases) {
    RunHooks(phases.registration);
    RunHooks(phases.afterCodeLoaded);
    RunHooks(phases.beforeFirstScene);
    Scenes::Load(phases.firstScene);
    // Activated here and not in the first Step, so that the hooks below run with the scene in
    // place.
    state->scenes.ActivatePending();
    RunHooks(phases.afterFirstScene);
}

// A minimise event stops the game in the frame that brings it. A restore event arrives after the
// first SetGameRuns has decided, so that frame still steps only the platform's objects, and the
// game runs again from the next one, with its time begun accordingly.
void Engine::Step() {
    state->SetGameRuns(!state->minimised && suspensions <= 0);
    state->time.BeginFrame(state->gameRuns);
    for (const InputEvent& event : state->devices.input.Poll()) {
        std::visit([this](const auto& happened) { state->On(happened); }, event);
    }

    if (state->minimised) {
        state->SetGameRuns(false);
    } else if (state->gameRuns) {
        state->StepGame();
    } else {
        state->StepPlatformOnly();
    }
    state->world.DestroyMarked();
    state->audio.Step(state->gameRuns);
    state->tasks.FreeParked();
}

bool Engine::QuitRequested() const {
    return state->quitRequested;
}

// A suspension does not count here, which lets StandInLayer tell a pause under an ad from a
// minimised window.
bool Engine::IsPaused() const {
    return state->minimised;
}

void Engine::Suspend() {
    ++suspensions;
}

void Engine::Resume() {
    --suspensions;
}

bool Engine::IsSuspended() {
    return suspensions > 0;
}

Platform& Engine::GetPlatform() {
    return Get().state->devices.platform;
}

void Engine::SetTargetFrameRate(int rate) {
    Get().state->targetFrameRate = rate;
}

int Engine::TargetFrameRate() {
    return Get().state->targetFrameRate;
}

}  // namespace gabblo
