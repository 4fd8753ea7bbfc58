#include <csignal>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <gmock/gmock.h>

#include "desktop/DesktopHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/world/Camera.h"
#include "host/TestHost.h"

namespace gabblo {
namespace {

/// A window on SDL's offscreen driver, with no sound device, and an engine on it.
struct OffscreenGame {
    explicit OffscreenGame(Pixels size) : host((UseOffscreenDrivers(), size)), engine(host.GetDevices(), data.Path()) {}

    static void UseOffscreenDrivers() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    const TempDirectory data;
    DesktopHost host;
    Engine engine;
};

TEST(DesktopHostTest, SaysWhenThereIsNoDisplay) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    const TempDirectory noSockets;
    setenv("XDG_RUNTIME_DIR", noSockets.Path().c_str(), 1);
    if (std::filesystem::exists("/dev/dri")) GTEST_SKIP() << "SDL may drive this machine's screen directly.";

    EXPECT_THAT([] { DesktopHost host; }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));
}

TEST(DesktopHostTest, DeliversInputPausesAndQuitsOnASignal) {
    OffscreenGame game({640, 360});
    auto& [data, host, engine] = game;
    const Object& canvas = World::SceneRoot().Instantiate([](Object& root) {
        root.Add<Canvas>();
        Object& topLeft = root.AddChild("Field");
        topLeft.rect = {{0, 1}, {0, 1}, {0, 1}, {}, {100, 100}};
        topLeft.Add<TouchArea>();
        topLeft.Add<InputField>();
    });
    const auto deliver = [&](SDL_Event event) {
        SDL_PushEvent(&event);
        engine.Step();
    };
    engine.Step();

    deliver({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 9, .y = 9}});
    deliver({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 9, .y = 9}});
    deliver({.text = {.type = SDL_TEXTINPUT, .text = "ễ"}});
    Engine::GetPlatform().SetClipboard("pasted");
    deliver({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v}}});
    deliver({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v, .mod = KMOD_LCTRL}}});
    EXPECT_EQ(canvas.GetInChildren<InputField>()->Text(), "ễpasted");

    // An input method shows what it is composing itself, and sends only what it commits.
    deliver({.edit = {.type = SDL_TEXTEDITING, .text = "さく", .start = 2}});
    deliver({.text = {.type = SDL_TEXTINPUT, .text = "さくら"}});
    EXPECT_EQ(canvas.GetInChildren<InputField>()->Text(), "ễpastedさくら");

    deliver({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    EXPECT_TRUE(engine.IsPaused());
    deliver({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    EXPECT_FALSE(engine.IsPaused());

    std::raise(SIGTERM);
    host.Run(engine);
    EXPECT_TRUE(engine.QuitRequested());
}

TEST(DesktopHostTest, AWindowWithoutAlphaShowsWhatTheCameraSees) {
    OffscreenGame game({64, 36});
    Engine& engine = game.engine;
    World::SceneRoot().AddChild("Camera").Add<Camera>().background = Color::Hex(0x20C040);
    engine.Step();

    GLint alphaBits = -1;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    std::uint8_t texel[4] = {};
    glReadPixels(32, 18, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, texel);
    EXPECT_EQ(alphaBits, 0) << "the window should have the format that players' displays have";
    EXPECT_EQ(Color::Hex(texel[0] << 16 | texel[1] << 8 | texel[2]), Color::Hex(0x20C040));
}

}  // namespace
}  // namespace gabblo
