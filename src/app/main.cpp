#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/Startup.h"
#include "core/config/GameConfiguration.h"
#include "desktop/DataFolderLock.h"
#include "desktop/DesktopHost.h"
#include "desktop/standins/StandIns.h"
#include "engine/Engine.h"
#include "net/SystemNetwork.h"
#include "net/Url.h"
#include "scenes/samples/SampleScenes.h"
#include "server/GameServer.h"

namespace gabblo {
namespace {

struct Options {
    Launch launch;
    // Empty means that `--data-dir` was not given, and `Play` then fills in the default.
    std::filesystem::path dataDirectory;
    bool fullscreen = false;
};

std::filesystem::path DefaultDataDirectory() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative path is passed over, as the XDG convention asks: `/data` gives `/data/gabblo`,
    // while `data` or an empty value falls through to `HOME`.
    if (dataHome && *dataHome == '/') return std::filesystem::path(dataHome) / "gabblo";
    const char* home = std::getenv("HOME");
    if (!home) throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set; give --data-dir");
    return std::filesystem::path(home) / ".local/share/gabblo";
}

void DescribeOptions(CLI::App& program, Options& options) {
    // CLI11 takes an empty string from a check as a pass, and other text as the error to show.
    const auto checkUrl = [](const std::string& url) { return Url::Parse(url) ? "" : "not an http or https address"; };
    program.add_option("--server", options.launch.serverUrl, "A gabblo-server to share with friends")
        ->option_text("URL")
        ->check(checkUrl);
    program.add_option("--data-dir", options.dataDirectory, "Where progress is kept [$XDG_DATA_HOME/gabblo]")
        ->option_text("DIR");

    // Static because the callback below looks names up during parsing, after this function has
    // returned.
    static const std::map<std::string, AdMode> modes{{"marketing", AdMode::Marketing},
                                                     {"gameplay-test", AdMode::GameplayTest}};
    // The membership check runs before the callback, so `modes.at` does not meet an unknown name.
    program
        .add_option_function<std::string>(
            "--mode", [&options](const std::string& name) { options.launch.mode = modes.at(name); },
            "marketing or gameplay-test; both play without ads")
        ->option_text("MODE")
        ->check(CLI::IsMember(modes));
    program
        .add_option(
            "--scene", options.launch.scene,
            fmt::format("Open a developers' scene instead of the menu:\n{}", fmt::join(SampleSceneNames(), ", ")))
        ->option_text("NAME")
        ->check(CLI::IsMember(SampleSceneNames()));
    program.add_flag("--fullscreen", options.fullscreen, "Start on the whole screen; F11 or Alt+Enter switches back");
    program.add_flag("--debug", options.launch.debug, "Put a button on the home screen that unlocks everything");
}

void Play(Options options) {
    // Nothing can start without it, so a broken file ends the program here instead of at every later read.
    GameConfiguration::Initialize();
    if (options.dataDirectory.empty()) options.dataDirectory = DefaultDataDirectory();
    std::filesystem::create_directories(options.dataDirectory);
    // Before anything opens a window or reads a save.
    DataFolderLock lock(options.dataDirectory);

    // The callback refers to `lock`, which is declared first and therefore outlives the host.
    DesktopHost host({.dataDirectory = options.dataDirectory,
                      .fullscreen = options.fullscreen,
                      .calledForward = [&lock] { return lock.TakeCallForward(); }});
    // A reference, so an address filled in below also reaches `StartGame` through
    // `options.launch`.
    std::string& serverUrl = options.launch.serverUrl;
    std::optional<GameServer> ownServer;
    // Without `--server` the game hosts its own. The optional lets the server be created on this
    // branch alone and still live until `Play` returns.
    if (serverUrl.empty()) serverUrl = ownServer.emplace(GameServer::Options{.sharesPerAddress = false}).Url();

    // Names under `.invalid` never resolve in public DNS, so the ad host is given a fixed address
    // here.
    SystemNetwork network({.serverUrl = serverUrl, .fixedHosts = {{adHostName, {StandIns::adHostAddress}}}});
    // Named so that it lasts to the end of `Play`; a temporary would be destroyed at the end of
    // this statement.
    const Network::Installation installed(network);
    const Devices devices = host.GetDevices();
    StandIns standIns(devices.clock, {.dataDirectory = options.dataDirectory, .serverUrl = serverUrl});

    Engine engine(devices, options.dataDirectory);
    standIns.AttachToEngine();
    StartGame(engine, options.launch);
    host.Run(engine);
}

}  // namespace
}  // namespace gabblo

int main(int argc, char** argv) {
    gabblo::Options options;
    CLI::App program("Gabblo: hear a sound, imitate it, and be scored against bots or friends.", "gabblo");
    gabblo::DescribeOptions(program, options);
    try {
        program.parse(argc, argv);
        gabblo::Play(options);
    } catch (const CLI::Success& help) {
        // CLI11 reports a request for help as an exception too. It has to be caught ahead of
        // `std::exception`, or asking for help would print as an error and return 1.
        return program.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "gabblo: {}\n", error.what());
        return 1;
    }
}
