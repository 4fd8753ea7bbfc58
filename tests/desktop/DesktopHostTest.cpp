/*
 * Runs the desktop host and an engine on an SDL window without a screen, feeds it SDL events and
 * checks input, pausing, fullscreen, the saved window placement and the pixels drawn.
 * OffscreenGame picks the drivers and then builds the host and the engine; Deliver queues one
 * event and steps the engine once, and Close quits through the host, after which tests read
 * window.json back. The helpers that look at the window ask SDL for the one of the current GL
 * context, so they need a living OffscreenGame.
 */
#include <csignal>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <gmock/gmock.h>

#include "base/Files.h"
#include "desktop/DesktopHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/world/Camera.h"
#include "host/TestHost.h"

namespace gabblo {
namespace {

/// A window on SDL's offscreen driver, whose one display is 1024x768, with no sound device, and an engine on it.
struct OffscreenGame {
    // The comma operator sets the driver variables before the host is constructed, because SDL
    // reads them when its video and audio start. Without a data path the host uses ownData, which
    // the engine gets in either case.
    explicit OffscreenGame(Pixels size, const std::filesystem::path& data = {}, bool fullscreen = false)
        : host((UseOffscreenDrivers(), DesktopHost::Options{.dataDirectory = data.empty() ? ownData.Path() : data,
                                                            .fullscreen = fullscreen,
                                                            .windowSize = size})),
          engine(host.GetDevices(), ownData.Path()) {}

    static void UseOffscreenDrivers() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    // SDL copies the event into its queue, so passing the address of the parameter is enough.
    void Deliver(SDL_Event event) {
        SDL_PushEvent(&event);
        engine.Step();
    }

    /// Ends it as closing the window does.
    void Close() {
        Deliver({.type = SDL_QUIT});
        host.Run(engine);
    }

    // Declared first, because the host and the engine are built from its path. Members are
    // destroyed in reverse, so the folder also outlives both.
    const TempDirectory ownData;
    DesktopHost host;
    Engine engine;
};

SDL_Window& Window() {
    return *SDL_GL_GetCurrentWindow();
}

bool IsFullscreen() {
    // The desktop flag includes the bit of SDL's plain fullscreen flag, so the result is true for
    // either kind.
    return SDL_GetWindowFlags(&Window()) & SDL_WINDOW_FULLSCREEN_DESKTOP;
}

SDL_Rect Bounds() {
    SDL_Rect bounds;
    SDL_GetWindowPosition(&Window(), &bounds.x, &bounds.y);
    SDL_GetWindowSize(&Window(), &bounds.w, &bounds.h);
    return bounds;
}

SDL_Event KeyDown(SDL_Keycode key, std::uint16_t modifiers = 0, bool repeat = false) {
    return {.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = key, .mod = modifiers}}};
}

TEST(DesktopHostTest, SaysWhenThereIsNoDisplay) {
    // An offscreen game in an earlier test leaves its driver variable set in this process, so that
    // one is cleared along with the displays.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    const TempDirectory noSockets;
    // A Wayland client looks for a socket of the default name in this folder even when
    // WAYLAND_DISPLAY is unset, so it is pointed at an empty one.
    setenv("XDG_RUNTIME_DIR", noSockets.Path().c_str(), 1);
    if (std::filesystem::exists("/dev/dri")) GTEST_SKIP() << "SDL may drive this machine's screen directly.";

    EXPECT_THAT([] { DesktopHost host; }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));
}

TEST(DesktopHostTest, DeliversInputPausesAndQuitsOnASignal) {
    OffscreenGame game({640, 360});
    DesktopHost& host = game.host;
    Engine& engine = game.engine;
    const Object& canvas = World::SceneRoot().Instantiate([](Object& root) {
        root.Add<Canvas>();
        Object& topLeft = root.AddChild("Field");
        topLeft.rect = {{0, 1}, {0, 1}, {0, 1}, {}, {100, 100}};
        topLeft.Add<TouchArea>();
        topLeft.Add<InputField>();
    });
    const auto deliver = [&](SDL_Event event) { game.Deliver(event); };
    engine.Step();

    // SDL counts y from the top, so a click at (9, 9) lands in the 100x100 field in the top left
    // corner. It gives the field the focus that the text below needs.
    deliver({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 9, .y = 9}});
    deliver({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 9, .y = 9}});
    deliver({.text = {.type = SDL_TEXTINPUT, .text = "ễ"}});
    Engine::GetPlatform().SetClipboard("pasted");
    // A plain V must add nothing, since typed letters arrive as text events. Only the one with
    // Ctrl pastes, so the clipboard's text appears once.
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

    // The signal's handler has run by the time raise returns, so Run finds the request waiting.
    // Without a handler, SIGTERM would end the whole test process here.
    std::raise(SIGTERM);
    host.Run(engine);
    EXPECT_TRUE(engine.QuitRequested());
}

TEST(DesktopHostTest, F11AndAltEnterSwitchFullscreenAndTheNextStartKeepsIt) {
    const TempDirectory data;
    {
        OffscreenGame game({640, 360}, data.Path());
        SDL_SetWindowPosition(&Window(), 100, 50);
        SDL_SetWindowSize(&Window(), 800, 450);
        // This step lets the host take in the new place and size while the window is still a plain
        // one.
        game.engine.Step();
        game.Deliver(KeyDown(SDLK_F11));
        EXPECT_TRUE(IsFullscreen());
        // A repeat that switched again would bring the plain window back.
        game.Deliver(KeyDown(SDLK_F11, 0, true));
        EXPECT_TRUE(IsFullscreen()) << "a held key switches only once";
        game.Close();
    }
    // The file has to hold the 800x450 window at (100, 50) along with the fullscreen flag, and not
    // the 1024x768 that fullscreen covers.
    const WindowPlacement left{.position = Pixels(100, 50), .size = {800, 450}, .fullscreen = true};
    EXPECT_EQ(WindowPlacement::Load(data / "window.json", {}), left) << "the plain window's size and place are kept";

    // The fullscreen option is off here, so the fullscreen window can only come from the file that
    // the first game left.
    OffscreenGame again({640, 360}, data.Path());
    EXPECT_TRUE(IsFullscreen());
    again.Deliver(KeyDown(SDLK_RETURN, KMOD_LALT));
    EXPECT_FALSE(IsFullscreen());
    again.Deliver(KeyDown(SDLK_RETURN));
    EXPECT_FALSE(IsFullscreen()) << "Enter alone is the game's";
}

// One start of the game. The expected placement is checked twice: against the open window, and
// against the file written when it closes.
struct PlacementCase {
    const char* saved;  ///< the file, or none for a first start
    bool fullscreenOption;
    WindowPlacement expected;  ///< on the 1024x768 display, with no position for a centred window
};

}  // namespace

// The test framework finds this through the namespace of WindowPlacement, so it has to stand
// outside the unnamed namespace. It makes failed comparisons readable, as in "at 30,40 700x400
// fullscreen".
void PrintTo(const WindowPlacement& placement, std::ostream* out) {
    if (placement.position) *out << "at " << placement.position->x << "," << placement.position->y << " ";
    *out << placement.size.x << "x" << placement.size.y << (placement.maximised ? " maximised" : "")
         << (placement.fullscreen ? " fullscreen" : "");
}

namespace {

struct PlacementTest : testing::TestWithParam<PlacementCase> {};

TEST_P(PlacementTest, OpensAsItWasLeftAsFarAsTheDisplayAllows) {
    const PlacementCase& test = GetParam();
    WindowPlacement expected = test.expected;
    const TempDirectory data;
    if (test.saved) Files::WriteAtomically(data / "window.json", test.saved);
    OffscreenGame game({1280, 720}, data.Path(), test.fullscreenOption);
    EXPECT_EQ(IsFullscreen(), expected.fullscreen);
    // Without an expected position the window is centred: 700x400 on 1024x768 goes to (162, 184).
    // The saved file must then hold that position too. A fullscreen window skips this, because its
    // bounds are not those of the plain window, and a first start in fullscreen saves no position
    // at all.
    if (!expected.fullscreen) {
        // A plain window follows the window system's word for its place.
        if (!expected.position) expected.position = (Pixels(1024, 768) - expected.size) / 2;
        const SDL_Rect bounds = Bounds();
        EXPECT_EQ(Pixels(bounds.x, bounds.y), *expected.position);
        EXPECT_EQ(Pixels(bounds.w, bounds.h), expected.size);
    }
    game.Close();
    EXPECT_EQ(WindowPlacement::Load(data / "window.json", {}), expected);
}

constexpr Pixels kept{30, 40};
// Sizes that are too wide shrink in proportion: 1280x720 becomes 1024 wide and 720 * 1024 / 1280 =
// 576 high, and 1600x900 comes to the same. Its x of -300 moves to 0, while its y of 100 stays, as
// 100 + 576 still fits into 768. An x of 3000 lies off the display altogether, so that position is
// dropped and the window is centred at its saved size.
INSTANTIATE_TEST_SUITE_P(
    Saved, PlacementTest,
    testing::Values(
        // 1280x720 is wider than the display, so the first window is as wide as it is.
        PlacementCase{nullptr, false, {.size = {1024, 576}}},
        PlacementCase{nullptr, true, {.size = {1024, 576}, .fullscreen = true}},
        PlacementCase{R"({"x":30,"y":40,"width":700,"height":400})", false, {.position = kept, .size = {700, 400}}},
        PlacementCase{R"({"x":30,"y":40,"width":700,"height":400,"fullscreen":true})",
                      false,
                      {.position = kept, .size = {700, 400}, .fullscreen = true}},
        PlacementCase{R"({"x":30,"y":40,"width":700,"height":400})",
                      true,
                      {.position = kept, .size = {700, 400}, .fullscreen = true}},
        // A display that is gone, a window too large for the one that is left, or one too small to play in.
        PlacementCase{R"({"x":3000,"y":40,"width":700,"height":400})", false, {.size = {700, 400}}},
        PlacementCase{R"({"x":-300,"y":100,"width":1600,"height":900})",
                      false,
                      {.position = Pixels(0, 100), .size = {1024, 576}}},
        PlacementCase{
            R"({"x":10,"y":10,"width":20,"height":10})", false, {.position = Pixels(10, 10), .size = {640, 360}}},
        // Numbers too large for any desktop, or for sums of them.
        PlacementCase{R"({"x":2147483647,"y":-2147483648,"width":700,"height":400})", false, {.size = {700, 400}}},
        PlacementCase{R"({"x":30,"y":40,"width":9999999999999,"height":400})", false, {.size = {1024, 576}}},
        // Squeezed, a size too large for the display would lose its shape, so a first start's takes its place.
        PlacementCase{R"({"x":30,"y":40,"width":99999,"height":99999})", false, {.size = {1024, 576}}},
        PlacementCase{
            R"({"x":0,"y":0,"width":1100,"height":700})", false, {.position = Pixels(0, 0), .size = {1024, 576}}},
        PlacementCase{R"({"x":"left","width":-5,"fullscreen":"yes"})", false, {.size = {1024, 576}}},
        PlacementCase{"{", false, {.size = {1024, 576}}}));

TEST(DesktopHostTest, AWindowWithoutAlphaShowsWhatTheCameraSees) {
    OffscreenGame game({64, 36});
    Engine& engine = game.engine;
    World::SceneRoot().AddChild("Camera").Add<Camera>().background = Color::Hex(0x20C040);
    engine.Step();

    // Starts at a value that the check refuses, so a query that sets nothing cannot pass for a
    // window without alpha.
    GLint alphaBits = -1;
    // Framebuffer 0 is the window itself; another one left bound would answer both queries in its
    // place.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    std::uint8_t texel[4] = {};
    // The middle of the 64x36 window. The first three bytes are put together again as 0xRRGGBB for
    // the comparison, and alpha is left out.
    glReadPixels(32, 18, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, texel);
    EXPECT_EQ(alphaBits, 0) << "the window should have the format that players' displays have";
    EXPECT_EQ(Color::Hex(texel[0] << 16 | texel[1] << 8 | texel[2]), Color::Hex(0x20C040));
}

}  // namespace
}  // namespace gabblo
