/*
 * Runs the built program as a separate process in situations it has to refuse: bad options, no
 * display, a data folder in use, a broken configuration file. Each refusal must be a single line
 * that begins with "gabblo: " and names the cause, followed by exit code 1. Runs that could touch
 * a data folder get a temporary one, so a player's own data stays out of it.
 */
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "base/Files.h"
#include "desktop/DataFolderLock.h"
#include "support/ChildProcess.h"
#include "support/TempDirectory.h"

namespace gabblo {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

const std::filesystem::path program = Files::AssetDirectory() / "../../bin/gabblo";

/// Expects one line of complaint and a plain failure, not a crash.
void ExpectOneLineFailure(ChildProcess& run, const testing::Matcher<std::string>& line) {
    // The caller's matcher says what the line has to name. The exit code must be exactly 1, which
    // tells a refusal from an end by signal.
    EXPECT_THAT(run.ReadLine(), AllOf(StartsWith("gabblo: "), line));
    EXPECT_EQ(run.ReadToEnd(), "");
    EXPECT_EQ(run.Wait(), 1);
}

TEST(Program, AnswersHelpAndBadOptions) {
    ChildProcess help({program, "--help"});
    EXPECT_THAT(help.ReadToEnd(), AllOf(HasSubstr("Usage: gabblo"), HasSubstr("--data-dir DIR")));
    EXPECT_EQ(help.Wait(), 0);

    // Each answer names what it refused.
    const TempDirectory data;
    // An unknown option, a stray word, a bad value answered with the option's name, a bad value
    // answered with itself, and an option without its value.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--bogus"}, "--bogus"},     {{"stray"}, "stray"},           {{"--server", "nonsense"}, "--server"},
        {{"--mode", "fast"}, "fast"}, {{"--data-dir"}, "--data-dir"},
    };
    for (const auto& [options, named] : cases) {
        // The case's options go last, so in the last case the command ends in a second
        // `--data-dir` with nothing after it.
        std::vector<std::string> command{program, "--data-dir", data.Path()};
        command.insert(command.end(), options.begin(), options.end());
        ChildProcess run(command);
        ExpectOneLineFailure(run, HasSubstr(named));
    }
}

TEST(Program, WithoutADisplaySaysSo) {
    const TempDirectory data;
    const TempDirectory runtime;
    for (const std::string driver : {"x11", "wayland"}) {
        // Clearing WAYLAND_DISPLAY is not enough, because a Wayland client then tries a default
        // socket in XDG_RUNTIME_DIR; the empty folder makes sure there is none. SDL_VIDEODRIVER
        // holds SDL to the driver under test, so it can't fall back on another.
        ChildProcess run({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR=" + runtime.Path().string(),
                          "SDL_VIDEODRIVER=" + driver, program, "--data-dir", data.Path()});
        ExpectOneLineFailure(run, HasSubstr("no display"));
    }
}

TEST(Program, LeavesAFolderInUseAlone) {
    const TempDirectory data;
    const std::string saved = R"({"Vocto.Coin":120})";
    Files::WriteAtomically(data / "prefs.json", saved);
    const std::vector<std::string> start{
        "env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER=x11", program, "--data-dir", data.Path()};
    {
        // The test itself holds the lock in place of a first running game, until the end of this
        // block.
        const DataFolderLock running(data.Path());
        ChildProcess second(start);
        ExpectOneLineFailure(second, HasSubstr("already running with the data folder"));
        // The refused start must leave the player's file as it was, to the byte.
        EXPECT_EQ(Files::Read(data / "prefs.json"), saved);
    }
    // Past the folder, it goes on to look for a display.
    ChildProcess next(start);
    // The same command now fails for another reason, which shows that the lock was what stopped it
    // before.
    ExpectOneLineFailure(next, HasSubstr("no display"));
}

// The program finds its assets beside itself, so a copy of it meets the broken file.
TEST(Program, NamesABrokenConfigurationFile) {
    const TempDirectory install;
    std::filesystem::create_directories(install / "bin");
    std::filesystem::copy_file(program, install / "bin/gabblo");
    const std::filesystem::path config = install / "share/gabblo/config";
    std::filesystem::create_directories(config);
    // The whole configuration is copied, so the one file overwritten below is all that differs
    // from a working install.
    std::filesystem::copy(Files::AssetDirectory() / "config", config);

    // JSON cut off in the middle, then an array where an object belongs, then well-formed JSON
    // with nothing but a schema version. Each is refused by the file's name.
    for (const char* text : {R"({"android": {"Enabled": tru)", R"({"android": []})", R"({"schemaVersion": 3})"}) {
        Files::WriteAtomically(config / "GameConfiguration.json", text);
        ChildProcess run({install / "bin/gabblo", "--data-dir", install / "data"});
        ExpectOneLineFailure(run, HasSubstr("GameConfiguration.json"));
    }
}

}  // namespace
}  // namespace gabblo
