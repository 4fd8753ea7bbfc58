#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/Engine.h"
#include "engine/scene/World.h"
#include "host/VirtualDevices.h"
#include "host/VirtualMicrophone.h"
#include "host/VirtualSpeaker.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace gabblo {

class Renderer;
struct Bitmap;

class StandIns;

/// Runs the engine on a virtual clock at 60 frames a second, with no window. Input takes the same path as a player's,
/// so a covered or disabled control cannot be pressed. Whatever cannot be done raises, which fails the test.
class TestHost {
public:
    struct Options {
        Vec2 screenSize{1280, 720};
        std::uint64_t seed = 1;
        std::optional<std::filesystem::path> dataDirectory;  ///< an empty temporary one by default
        std::string serverUrl;                               ///< of remote configuration; empty serves its script
        bool servicesRunFree = false;  ///< their threads race the frame loop instead of keeping step with it
    };

    static constexpr float frameSeconds = 1.0f / 60;

    TestHost() : TestHost(Options{}) {}
    explicit TestHost(const Options& options);
    ~TestHost();

    /// The outside services, to script and to inspect.
    StandIns& Services() const { return *standIns; }

    const std::filesystem::path& DataDirectory() const { return dataDirectory; }

    /// Builds an object in the active scene.
    Object& Spawn(const Template& build);

    /// Likewise, under a new 1920x1080 canvas.
    Object& SpawnUi(const Template& build);

    void Step(int frames = 1);
    void RunFor(float seconds);

    /// False when the condition does not come to hold within that much virtual time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 60);

    /// An active object by name, or by a path of names with gaps allowed: "PopupResult/Next". Null when there is none.
    Object* Find(std::string_view path) const;

    /// The texts of the labels that show.
    std::vector<std::string> VisibleTexts() const;
    bool Shows(std::string_view text) const;

    /// A clip that is playing and has `namePart` in its name, or null. Asking costs no mixing.
    AudioClipPtr Playing(std::string_view namePart) const;

    /// Runs for that long and returns what came out of the speaker.
    std::vector<float> Listen(float seconds);

    /// Whether a tap on its centre would reach it.
    bool CanTap(std::string_view path) const;

    /// Presses and releases on its centre, whatever lies there.
    void Tap(const Object& object);
    void TapAt(Vec2 pixel);

    /// Waits until it can be reached and has stopped moving, as a player would, then taps it.
    void Tap(std::string_view path, float patienceSeconds = 60);

    void Drag(Vec2 fromPixel, Vec2 toPixel);
    void Type(std::string text);
    void Press(Key key);

    /// Delivers the event in one frame.
    void Send(InputEvent event);
    void Resize(Vec2 size);

    /// The real renderer. Its context is made at first use, and needs no display.
    Renderer& GetRenderer();

    /// Draws the present frame with the real renderer.
    Bitmap Capture();
    void SavePng(const std::filesystem::path& file);

    /// Saves NAME.png in the folder that $GABBLO_SHOTS names, and does nothing without one. $GABBLO_SHOT_SIZES, such as
    /// "1024x768,2560x1080", adds a picture at each of those sizes.
    void Snapshot(const std::string& name);

    /// Registers the template `key` again, with `change` applied after it is built and before its creation hooks
    /// run: a designer's mistake, such as a reference left empty.
    static void AlterTemplate(const std::string& key, std::function<void(Object&)> change);

    /// Ends the application as closing its window does.
    void Quit() { engine.reset(); }

    /// Raised before each frame with its length, for whatever else lives on the virtual clock.
    Event<double> Advancing;

    LogCapture log;
    VirtualClock clock;
    VirtualInput input;
    VirtualDisplay display;
    VirtualPlatform platform;
    VirtualSpeaker speaker;
    VirtualMicrophone microphone;

private:
    std::vector<Object*> FindAll(std::string_view path) const;
    Object* FindTappable(std::string_view path) const;

    struct Graphics;

    std::shared_ptr<Graphics> graphics;
    TempDirectory temporary;
    std::filesystem::path dataDirectory;
    std::unique_ptr<StandIns> standIns;
    std::optional<Engine> engine;
};

}  // namespace gabblo
